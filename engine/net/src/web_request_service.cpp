/*
 * Runs one engine's transfers through a libcurl multi handle, without a thread of its own. Start
 * sets up an easy handle inside a Transfer and adds it to the multi handle; Poll, called in the
 * engine's Input phase, drives the sockets, turns ended transfers into responses and runs the
 * callbacks. The list of transfers holds what is still pending, and an ended transfer leaves it
 * before its callback runs. Nothing here is locked, so calls belong on the thread that runs the
 * engine.
 */
#include "web_request_service.h"

#include <algorithm>
#include <mutex>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Only the address serves as the key under which the engine files the service; the value is not
// used.
const int kServiceKey = 0;
WebRequestService* cached = nullptr;

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool IsHttp(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

}  // namespace

// The cached pointer counts only while it belongs to the current engine. After a switch of engines
// the lookup runs again, and it may leave the cache null until Ensure makes a service.
WebRequestService* WebRequestService::Current() {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    if (cached && cached->engine_ == e) return cached;
    cached = static_cast<WebRequestService*>(e->GetService(&kServiceKey));
    return cached;
}

WebRequestService* WebRequestService::Ensure() {
    if (WebRequestService* s = Current()) return s;
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    auto made = std::make_shared<WebRequestService>(*e);
    // The cache only borrows the pointer, and takes it before the move below empties made.
    cached = made.get();
    e->SetService(&kServiceKey, std::move(made));
    return cached;
}

WebRequestService::WebRequestService(Engine& engine) : engine_(&engine) {
    GlobalInit();
    multi_ = curl_multi_init();
    // The callback captures this, so the destructor has to remove it again.
    phaseId_ = engine.AddPhaseCallback(FramePhase::Input, [this] { Poll(0); });
}

// Pending requests end here without their callbacks running. Each easy handle has to leave the
// multi handle before the multi handle is cleaned up, so the transfers are released first.
WebRequestService::~WebRequestService() {
    if (cached == this) cached = nullptr;
    engine_->RemovePhaseCallback(phaseId_);
    for (auto& t : transfers_) Release(*t);
    transfers_.clear();
    if (multi_) curl_multi_cleanup(multi_);
}

// Called by libcurl for each piece of the body. With a cap of 100 bytes and 60 held, a piece of 40
// fits exactly, while one of 50 is refused whole. The flag lets Finish report the size instead of
// a plain write error.
size_t WebRequestService::OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (t->body.size() + n > t->maxBody) {
        t->tooLarge = true;
        return 0;  // libcurl stops the transfer with a write error
    }
    t->body.insert(t->body.end(), data, data + n);
    return n;
}

WebRequestId WebRequestService::Start(std::string url, const std::string* postBody,
                                      const Object* owner, WebRequest::Callback done,
                                      const WebRequestOptions& options) {
    auto t = std::make_unique<Transfer>();
    // Ids start at 1, so 0 stays free to mean no request. They only grow, which lets Poll recover
    // the order of asking by sorting on them.
    t->id = nextId_++;
    t->startedAtPoll = polls_;
    t->url = std::move(url);
    // An empty handle alone could mean either no owner or a destroyed one; this flag tells the two
    // apart when orphans are dropped.
    t->hasOwner = owner != nullptr;
    t->owner = Handle<Object>(owner);
    t->done = std::move(done);
    t->maxBody = options.maxBodyBytes;
    t->easy = curl_easy_init();
    if (!t->easy || !multi_) {
        Log::Error("WebRequest: libcurl could not start a transfer for " + t->url);
        if (t->easy) curl_easy_cleanup(t->easy);
        return 0;
    }
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, t->url.c_str());
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WebRequestService::OnBody);
    // libcurl keeps raw pointers to the Transfer and its error buffer. They stay valid while the
    // transfer moves between lists, because only the unique_ptr moves, not the object.
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // With maxRedirects at 0 nothing is followed: a 302 then arrives as the final status and fails
    // the 2xx check in Finish.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, options.maxRedirects > 0 ? 1L : 0L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, options.maxRedirects);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, options.timeoutMs);
    // Refused before any byte arrives when the server announces the size.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_USERAGENT, "CoralCove");
    for (const std::string& h : options.headers) t->headers = curl_slist_append(t->headers, h.c_str());
    if (t->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    if (postBody) {
        t->postBody = *postBody;
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->postBody.c_str());
        // The explicit size lets a body with zero bytes inside be sent whole.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->postBody.size()));
    }
    if (curl_multi_add_handle(multi_, e) != CURLM_OK) {
        Log::Error("WebRequest: libcurl refused the transfer for " + t->url);
        Release(*t);
        return 0;
    }
    const WebRequestId id = t->id;
    transfers_.push_back(std::move(t));
    return id;
}

// The easy handle leaves the multi handle before it is cleaned up, and the header list is freed
// only after the handle that refers to it. Both pointers are nulled, so a second call does
// nothing.
void WebRequestService::Release(Transfer& t) {
    if (t.easy) {
        curl_multi_remove_handle(multi_, t.easy);
        curl_easy_cleanup(t.easy);
        t.easy = nullptr;
    }
    if (t.headers) {
        curl_slist_free_all(t.headers);
        t.headers = nullptr;
    }
}

bool WebRequestService::Cancel(WebRequestId id) {
    auto it = std::find_if(transfers_.begin(), transfers_.end(),
                           [id](const auto& t) { return t->id == id; });
    if (it == transfers_.end()) return false;
    Release(**it);
    transfers_.erase(it);
    return true;
}

bool WebRequestService::IsPending(WebRequestId id) const {
    return std::any_of(transfers_.begin(), transfers_.end(),
                       [id](const auto& t) { return t->id == id; });
}

void WebRequestService::DropOrphans() {
    std::erase_if(transfers_, [this](const std::unique_ptr<Transfer>& t) {
        if (!t->hasOwner || t->owner.Get()) return false;
        Release(*t);
        return true;
    });
}

// Needs the easy handle still open, to read the status. The size check comes first because an
// overrun in OnBody reaches here as a write error. A file URL has status 0 and skips the 2xx test.
// Failed answers carry no body, and success moves it out of the transfer.
WebResponse WebRequestService::Finish(Transfer& t, CURLcode code) {
    WebResponse r;
    r.url = t.url;
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    r.status = status;
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        r.error = "the answer of " + t.url + " is larger than " + std::to_string(t.maxBody) +
                  " bytes";
    } else if (code != CURLE_OK) {
        r.error = std::string(curl_easy_strerror(code));
        if (t.errorBuffer[0]) r.error += std::string(": ") + t.errorBuffer;
        r.error += " (" + t.url + ")";
    } else if (IsHttp(t.url) && (status < 200 || status > 299)) {
        r.error = "HTTP/1.1 " + std::to_string(status) + " from " + t.url;
    } else {
        r.ok = true;
        r.body = std::move(t.body);
    }
    return r;
}

// Blocks the calling thread and only records results; Poll builds the answers and delivers them
// afterwards.
void WebRequestService::FinishEarlierTransfers() {
    auto earlierRunning = [this] {
        return std::any_of(transfers_.begin(), transfers_.end(), [this](const auto& t) {
            return t->startedAtPoll < polls_ && !t->finished;
        });
    };
    // Each transfer has its own timeouts, so this wait ends.
    while (earlierRunning()) {
        int running = 0;
        curl_multi_perform(multi_, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            for (auto& t : transfers_) {
                if (t->easy != msg->easy_handle) continue;
                t->finished = true;
                t->result = msg->data.result;
            }
        }
        // With no transfer running, another round would bring no new result, so the loop ends.
        // Otherwise it sleeps up to 50 ms for socket activity instead of spinning.
        if (running == 0 || !earlierRunning()) break;
        curl_multi_poll(multi_, nullptr, 0, 50, nullptr);
    }
}

void WebRequestService::Poll(int waitMs) {
    if (polling_ > 0) return;
    ++polling_;
    // Counted before the work, so requests made since the last poll are already earlier ones: one
    // started at count 7 is answered when this becomes 8. One started by a callback during poll 8
    // waits for poll 9.
    ++polls_;
    DropOrphans();
    if (!transfers_.empty() && frameLocked_) {
        FinishEarlierTransfers();
        // Answered in the order they were asked, the later ones kept back
        // for the next frame whether or not they are done.
        std::vector<std::unique_ptr<Transfer>> answered;
        for (auto it = transfers_.begin(); it != transfers_.end();) {
            if ((*it)->finished && (*it)->startedAtPoll < polls_) {
                answered.push_back(std::move(*it));
                it = transfers_.erase(it);
            } else {
                ++it;
            }
        }
        std::sort(answered.begin(), answered.end(),
                  [](const auto& a, const auto& b) { return a->id < b->id; });
        std::vector<WebResponse> responses;
        for (auto& t : answered) {
            // All responses are built and all handles released before the first callback runs, so
            // callbacks find these transfers already gone from the list.
            responses.push_back(Finish(*t, t->result));
            Release(*t);
        }
        for (size_t i = 0; i < answered.size(); ++i) {
            Transfer& t = *answered[i];
            if (t.hasOwner && !t.owner.Get()) continue;  // the owner went during an earlier callback
            if (t.done) t.done(responses[i]);
        }
    } else if (!transfers_.empty()) {
        int running = 0;
        if (waitMs > 0) curl_multi_poll(multi_, nullptr, 0, waitMs, nullptr);
        curl_multi_perform(multi_, &running);
        // Finished transfers leave the list before any callback runs, so a
        // callback may start or cancel requests freely.
        struct Done {
            std::unique_ptr<Transfer> transfer;
            WebResponse response;
        };
        std::vector<Done> done;
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            auto it = std::find_if(transfers_.begin(), transfers_.end(),
                                   [&](const auto& t) { return t->easy == msg->easy_handle; });
            if (it == transfers_.end()) continue;
            std::unique_ptr<Transfer> t = std::move(*it);
            transfers_.erase(it);
            // The result is read from msg before Release, since removing the handle from the multi
            // handle invalidates the message. Finish also needs the handle open.
            WebResponse r = Finish(*t, msg->data.result);
            Release(*t);
            done.push_back({std::move(t), std::move(r)});
        }
        // Answers go out in the order libcurl reported them, which need not be the order asked.
        for (Done& d : done) {
            Transfer& t = *d.transfer;
            if (t.hasOwner && !t.owner.Get()) continue;  // the owner went during an earlier callback
            if (t.done) t.done(d.response);
        }
    }
    --polling_;
}

}  // namespace engine
