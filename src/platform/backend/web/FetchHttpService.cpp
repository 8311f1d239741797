// Requests handed to the page's fetch, and their answers taken back.
#include "platform/backend/web/FetchHttpService.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

extern "C" {
// Starts a fetch of `url`; its answer is later taken by mpw_fetch_take under `id`.
void mpw_fetch_send(int id, const char* method, const char* url, const char* headersJson, const char* body);
// The next answer that arrived: writes {id, status} (status 0: no answer) and
// returns its body, or why no answer came, malloc'd; null when none is waiting.
char* mpw_fetch_take(int* idStatus);
// The page's ranking server address (malloc'd), or null.
char* mpw_fetch_page_server();
}

void FetchHttpService::Send(HttpRequest request, Done done) {
    const int id = ++mNext;
    mWaiting[id] = std::move(done);
    nlohmann::json headers = nlohmann::json::object();
    for (const auto& [name, value] : request.headers) headers[name] = value;
    if (!request.body.empty()) headers["Content-Type"] = "application/json";
    const std::string url = mBaseUrl + request.path;
    mpw_fetch_send(id, request.method.c_str(), url.c_str(), headers.dump().c_str(), request.body.c_str());
}

void FetchHttpService::Poll() {
    int idStatus[2] = {0, 0};
    while (char* text = mpw_fetch_take(idStatus)) {
        HttpResponse response;
        response.status = idStatus[1];
        (response.Answered() ? response.body : response.error) = text;
        std::free(text);
        const auto it = mWaiting.find(idStatus[0]);
        if (it == mWaiting.end()) continue;
        Done done = std::move(it->second);
        mWaiting.erase(it);
        if (done) done(response);
    }
}

std::string FetchHttpService::PageServer() {
    char* text = mpw_fetch_page_server();
    if (!text) return {};
    std::string server(text);
    std::free(text);
    return server;
}
