// HTTP as a platform service: requests to one base address (set by the app),
// answered on the main thread in a later frame, so a frame never waits on the
// network. The owner calls Poll() once a frame; that is where callbacks run.
// Backends: a worker-thread client on the desktop (backend/http), fetch on the
// web, and ScriptedHttpService in tests.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

struct HttpRequest {
    std::string method = "GET";  // GET, POST, PUT or DELETE
    std::string path;            // below the base address, "/v1/..."
    std::string body;            // JSON, or empty
    // Extra headers, such as "Authorization". Never logged.
    std::vector<std::pair<std::string, std::string>> headers;
};

struct HttpResponse {
    // 0 when no answer came (no address, unreachable, timed out, cut off).
    int status = 0;
    std::string body;
    // Why no answer came, for the log; empty when one did.
    std::string error;
    bool Answered() const { return status != 0; }
};

class HttpService {
public:
    using Done = std::function<void(const HttpResponse&)>;
    virtual ~HttpService() = default;

    // Queues the request; `done` runs from a later Poll(), never from inside Send.
    virtual void Send(HttpRequest request, Done done) = 0;
    // Runs the callbacks of the requests finished since the last call, in the order they finished.
    virtual void Poll() = 0;
    // Requests sent whose callbacks have not run yet.
    virtual size_t Pending() const = 0;
};
