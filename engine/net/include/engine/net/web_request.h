#pragma once
// Web requests: http, https and file:// (which is how the streaming-assets
// folder is read, so one call serves the game's data files and the maker's
// services alike).
//
//   WebRequest::Get(WebRequest::StreamingAssetsUrl("AssetBundle/SceneInfor/SceneInfor.txt"),
//                   this, [this](const WebResponse& r) { if (r.ok) Init(r.Text()); });
//
// - Transfers run inside libcurl's multi interface, driven once a frame in
//   the Input phase of the current Engine: no thread, no blocking wait. The
//   answer is delivered in that phase of a later frame, on the main thread,
//   never from inside the Get call.
// - Frame-locked (SetFrameLocked: the program's --virtual-clock) the
//   answer's frame is fixed by the run alone: a request started in frame n
//   is answered in frame n + 1, whose Input phase waits for the transfer to
//   end (or time out); answers of one frame come in the order asked. A
//   server that waits for this thread then waits until the timeout.
// - A request with an owner (a node or component) belongs to it: once the
//   owner is destroyed the transfer is cancelled at the next poll and the
//   callback never runs. Without an owner it runs to completion.
// - https verifies the peer's certificate and host name; there is no switch
//   to turn that off. Redirects are followed only to http(s), at most
//   `maxRedirects` times; a server can never send a request to file://.
// - Every request has a connect timeout, a whole-transfer timeout and a cap
//   on the answer's size: a larger answer fails with an error sentence and
//   no body.
// - `ok` is true only for a completed transfer with, for http(s), a 2xx
//   status. A failure carries one sentence in `error`; nothing is logged
//   here (the caller knows what the request was for).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

struct WebRequestOptions {
    long connectTimeoutMs = 10000;
    long timeoutMs = 30000;
    size_t maxBodyBytes = 64u << 20;  // bundle files are read this way too
    long maxRedirects = 5;
    std::vector<std::string> headers;  // "Name: value"
};

struct WebResponse {
    bool ok = false;
    long status = 0;  // the HTTP status; 0 for file:// and for failures before one arrived
    std::vector<uint8_t> body;
    std::string error;  // empty when ok
    std::string url;

    std::string Text() const { return std::string(body.begin(), body.end()); }
};

// Names a started request; 0 is none.
using WebRequestId = uint64_t;

class WebRequest {
public:
    using Callback = std::function<void(const WebResponse&)>;

    // Starts a GET. Returns 0 (and logs one error) when no engine is running
    // or the URL is empty; a URL libcurl refuses answers with ok = false.
    static WebRequestId Get(std::string url, const Object* owner, Callback done,
                            const WebRequestOptions& options = {});
    // A POST of `body` (the remote configuration's form data).
    static WebRequestId Post(std::string url, std::string body, const Object* owner,
                             Callback done, const WebRequestOptions& options = {});

    // Stops a pending request; its callback never runs. False when unknown.
    static bool Cancel(WebRequestId id);
    static bool IsPending(WebRequestId id);
    // Requests started and not yet answered or cancelled (current engine).
    static size_t PendingCount();
    // Frame-locked answers for the current engine (off until set).
    static void SetFrameLocked(bool locked);

    // Drives the transfers and delivers finished answers. The engine calls
    // it with 0 once a frame; tests may wait up to `waitMs` for sockets.
    static void Poll(int waitMs = 0);

    // "file://" URL of a path inside the streaming-assets folder; empty when
    // `relative` would leave the folder.
    static std::string StreamingAssetsUrl(std::string_view relative);
    // "file://" URL of an absolute path (percent-encoded as needed).
    static std::string FileUrl(std::string_view absolutePath);
};

}  // namespace engine
