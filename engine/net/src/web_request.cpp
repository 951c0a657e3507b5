/*
 * Forwards the static request calls to the current engine's service and builds file URLs. Starting
 * a request or setting the frame lock creates the service when needed. Cancelling, querying and
 * polling only look it up, so without one they find nothing pending and do nothing.
 */
#include "engine/net/web_request.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "web_request_service.h"

namespace engine {
namespace {

// A null postBody makes the request a GET. Both refusals here return 0 and drop the callback
// without running it.
WebRequestId StartRequest(std::string url, const std::string* postBody, const Object* owner,
                          WebRequest::Callback done, const WebRequestOptions& options) {
    if (url.empty()) {
        Log::Error("WebRequest: empty URL");
        return 0;
    }
    WebRequestService* s = WebRequestService::Ensure();
    if (!s) {
        Log::Error("WebRequest: no engine is running; " + url + " was not requested");
        return 0;
    }
    return s->Start(std::move(url), postBody, owner, std::move(done), options);
}

// Characters kept as they are in a file URL's path.
bool KeepInPath(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
}

}  // namespace

WebRequestId WebRequest::Get(std::string url, const Object* owner, Callback done,
                             const WebRequestOptions& options) {
    return StartRequest(std::move(url), nullptr, owner, std::move(done), options);
}

WebRequestId WebRequest::Post(std::string url, std::string body, const Object* owner,
                              Callback done, const WebRequestOptions& options) {
    // The address of the local body is enough, because the service copies the text before Start
    // returns.
    return StartRequest(std::move(url), &body, owner, std::move(done), options);
}

bool WebRequest::Cancel(WebRequestId id) {
    WebRequestService* s = WebRequestService::Current();
    return s && s->Cancel(id);
}

bool WebRequest::IsPending(WebRequestId id) {
    WebRequestService* s = WebRequestService::Current();
    return s && s->IsPending(id);
}

size_t WebRequest::PendingCount() {
    WebRequestService* s = WebRequestService::Current();
    return s ? s->PendingCount() : 0;
}

void WebRequest::SetFrameLocked(bool locked) {
    // Creates the service if needed, so the mode can be set before the first request; without an
    // engine the setting is dropped.
    if (WebRequestService* s = WebRequestService::Ensure()) s->SetFrameLocked(locked);
}

void WebRequest::Poll(int waitMs) {
    if (WebRequestService* s = WebRequestService::Current()) s->Poll(waitMs);
}

// Encodes byte by byte: a space (0x20) becomes %20, and the UTF-8 bytes C3 A9 become %C3%A9. The
// unsigned loop variable keeps c >> 4 within 0 to 15 for bytes above 127.
std::string WebRequest::FileUrl(std::string_view absolutePath) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (unsigned char c : absolutePath) {
        if (KeepInPath(c)) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 15];
        }
    }
    return url;
}

std::string WebRequest::StreamingAssetsUrl(std::string_view relative) {
    const std::string path = Paths::JoinInside(Paths::StreamingAssets(), relative);
    if (path.empty()) return {};
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return FileUrl(ec ? path : absolute.string());
}

}  // namespace engine
