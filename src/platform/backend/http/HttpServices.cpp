// The two services over one HttpExchange each.
#include "platform/backend/http/HttpServices.h"

#include "platform/backend/http/HttpExchange.h"
#include "platform/backend/http/ThreadedHttpService.h"
#include "platform/core/ScriptedHttpService.h"

// Chooses where the wait for the network happens: on a worker thread, or inside the scripted
// service's handler when simulated.
std::unique_ptr<HttpService> HttpServices::Open(const std::string& baseUrl, bool simulated) {
    if (!simulated) return std::make_unique<ThreadedHttpService>(baseUrl);
    auto exchange = std::make_shared<HttpExchange>(baseUrl);
    auto scripted = std::make_unique<ScriptedHttpService>();
    // The captured shared_ptr keeps the exchange alive after Open returns.
    scripted->SetHandler([exchange](const HttpRequest& request) { return exchange->Send(request); });
    return scripted;
}
