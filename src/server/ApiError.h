// An error answer: the HTTP status, a code a client can act on and a message a
// person can read. Every error the server gives is one, sent as
// {"error": {"code": "...", "message": "..."}}, with a "reason" beside the code
// where a client shows the player which rule the value broke.
#pragma once

#include <stdexcept>
#include <string>

struct ApiError : std::runtime_error {
    ApiError(int status, std::string code, const std::string& message, std::string reason = "")
        : std::runtime_error(message), Status(status), Code(std::move(code)), Reason(std::move(reason)) {}
    int Status;
    std::string Code;
    std::string Reason;
};
