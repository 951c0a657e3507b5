#include "bench/frame/alloc_trace.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

// GCC cannot see that these replacements pair malloc with free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

std::atomic<long long> gAllocations{0};

constexpr int kMaxTraced = 512;
constexpr int kMaxDepth = 24;
struct Trace {
    void* frames[kMaxDepth];
    int depth;
    std::size_t size;
};
// Fixed storage: tracing must not allocate.
Trace gTraces[kMaxTraced];
std::atomic<int> gTraced{0};  // allocations seen while tracing
std::atomic<int> gTraceLimit{0};  // 0: not tracing
int gAskedLimit = 0;
thread_local bool tInsideTrace = false;

void Note(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (gTraceLimit.load(std::memory_order_relaxed) == 0 || tInsideTrace) return;
    // A ring: the last `limit` allocations are kept.
    const int slot = gTraced.fetch_add(1) % gTraceLimit.load(std::memory_order_relaxed);
    tInsideTrace = true;
    Trace& t = gTraces[slot];
    t.depth = backtrace(t.frames, kMaxDepth);
    t.size = size;
    tInsideTrace = false;
}

void* Allocate(std::size_t size) {
    Note(size);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    Note(size);
    const std::size_t a = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}

// The source tree this file was built from: frames in it are the project's.
std::string SourceRoot() {
    std::string file = __FILE__;
    const size_t at = file.rfind("bench/frame/");
    return at == std::string::npos ? std::string() : file.substr(0, at);
}

// The project's frames at a return address, innermost first, as
// "function at file:line" (inlined calls expanded), from the debug lines of
// the object it lies in; none without debug lines.
std::vector<std::string> ProjectFrames(void* address, const std::string& root) {
    std::vector<std::string> out;
    Dl_info info{};
    if (!dladdr(address, &info) || !info.dli_fname) return out;
    // A return address points past the call: look up the call itself.
    const auto offset = reinterpret_cast<uintptr_t>(address) -
                        reinterpret_cast<uintptr_t>(info.dli_fbase) - 1;
    char command[1024];
    std::snprintf(command, sizeof command, "addr2line -C -f -i -p -e '%s' 0x%lx 2>/dev/null",
                  info.dli_fname, static_cast<unsigned long>(offset));
    std::FILE* pipe = popen(command, "r");
    if (!pipe) return out;
    char line[4096];
    while (std::fgets(line, sizeof line, pipe)) {
        std::string text = line;
        while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
        if (text.rfind(" (inlined by) ", 0) == 0) text = text.substr(14);
        const size_t at = text.rfind(" at ");
        if (at == std::string::npos || root.empty()) continue;
        std::string where = text.substr(at + 4);
        if (where.rfind(root, 0) != 0 || where.find("bench/frame/alloc_trace") != std::string::npos)
            continue;
        std::string function = text.substr(0, at);
        if (const size_t paren = function.find('('); paren != std::string::npos)
            function.resize(paren);  // no parameter lists
        out.push_back(function + " (" + where.substr(root.size()) + ")");
    }
    pclose(pipe);
    return out;
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace bench {

long long CountedAllocations() { return gAllocations.load(std::memory_order_relaxed); }

void TraceAllocations(int limit) {
    // backtrace() loads its unwinder on first use, which allocates: before.
    void* warm[2];
    backtrace(warm, 2);
    gTraced = 0;
    gAskedLimit = std::clamp(limit, 0, kMaxTraced);
    gTraceLimit = gAskedLimit;
}

void StopTracing() { gTraceLimit = 0; }

void ReportTracedAllocations(std::FILE* out) {
    StopTracing();
    const int kept = std::min(gTraced.load(), gAskedLimit);
    // Grouped by the innermost project frames: one line per place.
    constexpr size_t kShownFrames = 4;
    const std::string root = SourceRoot();
    std::map<std::string, std::pair<int, size_t>> places;  // -> count, bytes
    for (int i = 0; i < kept; ++i) {
        const Trace& t = gTraces[i];
        std::vector<std::string> frames;
        for (int f = 1; f < t.depth && frames.size() < kShownFrames; ++f)
            for (std::string& frame : ProjectFrames(t.frames[f], root))
                if (frames.size() < kShownFrames) frames.push_back(std::move(frame));
        std::string key;
        for (const std::string& frame : frames) key += (key.empty() ? "  " : "\n    <- ") + frame;
        if (key.empty()) key = "  (no project frame: built without debug lines?)";
        auto& [count, bytes] = places[key];
        ++count;
        bytes += t.size;
    }
    std::fprintf(out, "%d allocations traced:\n", kept);
    for (const auto& [key, counted] : places)
        std::fprintf(out, "%d x, %zu bytes:\n%s\n", counted.first, counted.second, key.c_str());
}

}  // namespace bench
