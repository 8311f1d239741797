// One blocking exchange through cpp-httplib.
#include "platform/backend/http/HttpExchange.h"

#include <httplib.h>

// Holds one blocking client for the object's whole life, so keep-alive can reuse its connection
// from one Send to the next. When the address is empty or httplib rejects it, mClient stays null
// and Send answers with an error text without touching the network.
HttpExchange::HttpExchange(std::string baseUrl, int timeoutSeconds) : mBaseUrl(std::move(baseUrl)) {
    if (mBaseUrl.empty()) return;
    mClient = std::make_unique<httplib::Client>(mBaseUrl);
    if (!mClient->is_valid()) {
        mClient.reset();
        return;
    }
    mClient->set_connection_timeout(timeoutSeconds, 0);
    mClient->set_read_timeout(timeoutSeconds, 0);
    mClient->set_write_timeout(timeoutSeconds, 0);
    mClient->set_keep_alive(true);
}

// Defined here because deleting the client needs its full type, which the header only
// forward-declares.
HttpExchange::~HttpExchange() = default;

HttpResponse HttpExchange::Send(const HttpRequest& request) {
    HttpResponse response;
    if (!mClient) {
        response.error = mBaseUrl.empty() ? "no server address is set" : "the server address cannot be used";
        return response;
    }
    httplib::Headers headers(request.headers.begin(), request.headers.end());
    const std::string& m = request.method;
    const char* type = "application/json";
    httplib::Result r = m == "POST"     ? mClient->Post(request.path.c_str(), headers, request.body, type)
                        : m == "PUT"    ? mClient->Put(request.path.c_str(), headers, request.body, type)
                        : m == "DELETE" ? mClient->Delete(request.path.c_str(), headers, request.body, type)
                                        : mClient->Get(request.path.c_str(), headers);
    // True means that a response arrived, whatever its status: a 404 fills status and body, a
    // refused connection only the error.
    if (r) {
        response.status = r->status;
        response.body = r->body;
    } else {
        response.error = httplib::to_string(r.error());
    }
    return response;
}
