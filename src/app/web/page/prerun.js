// Linked before the program: puts the files the loader fetched into the
// program's file system before main runs, each at its path under /assets.
Module['preRun'] = (Module['preRun'] || []).concat([function () {
  performance.mark('mp-program');
  var files = Module['mpFiles'] || [];
  for (var i = 0; i < files.length; ++i) {
    var path = files[i][0];
    var slash = path.lastIndexOf('/');
    if (slash > 0) FS.createPath('/', path.substring(1, slash), true, true);
    FS.writeFile(path, files[i][1]);
  }
  Module['mpFiles'] = null;
}]);
