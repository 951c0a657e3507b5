#pragma once
// Internal to engine/net: the per-engine set of transfers behind WebRequest.
#include <curl/curl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/net/web_request.h"

namespace engine {

class Engine;

class WebRequestService {
public:
    explicit WebRequestService(Engine& engine);
    ~WebRequestService();
    WebRequestService(const WebRequestService&) = delete;
    WebRequestService& operator=(const WebRequestService&) = delete;

    // The service of the current engine, made on first use; nullptr without
    // an engine.
    static WebRequestService* Ensure();
    static WebRequestService* Current();

    WebRequestId Start(std::string url, const std::string* postBody, const Object* owner,
                       WebRequest::Callback done, const WebRequestOptions& options);
    bool Cancel(WebRequestId id);
    bool IsPending(WebRequestId id) const;
    size_t PendingCount() const { return transfers_.size(); }
    void SetFrameLocked(bool locked) { frameLocked_ = locked; }
    void Poll(int waitMs);

private:
    struct Transfer {
        WebRequestId id = 0;
        uint64_t startedAtPoll = 0;  // polls_ when it was started
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        std::string url;
        std::string postBody;  // kept alive for the transfer (CURLOPT_POSTFIELDS does not copy)
        Handle<Object> owner;
        bool hasOwner = false;
        WebRequest::Callback done;
        size_t maxBody = 0;
        bool tooLarge = false;
        std::vector<uint8_t> body;
        char errorBuffer[CURL_ERROR_SIZE] = {};
        bool finished = false;  // frame-locked runs: done, its answer not yet delivered
        CURLcode result = CURLE_OK;
    };
    static size_t OnBody(char* data, size_t size, size_t count, void* user);
    void Release(Transfer& t);
    void DropOrphans();
    // With a manual frame clock: runs the transfers started before this poll
    // to their end, so each is answered in the frame after its start.
    void FinishEarlierTransfers();
    WebResponse Finish(Transfer& t, CURLcode code);

    Engine* engine_;
    int phaseId_ = 0;
    CURLM* multi_ = nullptr;
    WebRequestId nextId_ = 1;
    std::vector<std::unique_ptr<Transfer>> transfers_;
    uint64_t polls_ = 0;
    bool frameLocked_ = false;  // answers in the frame after the request (SetFrameLocked)
    int polling_ = 0;  // Poll depth: a callback that polls again does not recurse into delivery
};

}  // namespace engine
