// Linked before the program: puts the files the loader fetched into the
// program's file system before main runs, each at its path under /assets.
Module['preRun'] = (Module['preRun'] || []).concat([function () {
  performance.mark('mp-program');
  var files = Module['mpFiles'] || [];
  var folders = {};
  for (var i = 0; i < files.length; ++i) {
    var path = files[i][0];
    var slash = path.lastIndexOf('/');
    var folder = path.substring(1, slash);
    if (slash > 0 && !folders[folder]) {
      FS.createPath('/', folder, true, true);
      folders[folder] = true;
    }
    FS.writeFile(path, files[i][1]);
  }
  Module['mpFiles'] = null;
}]);
