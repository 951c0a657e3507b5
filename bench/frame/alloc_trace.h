#pragma once
// The bench program's heap allocation counter (it replaces the global
// operator new; linked into bench_frame only), with a tracer that finds
// where steady-state frames allocate: while tracing, the last allocations
// keep their call stacks, and the report prints each stack as function,
// file and line (through addr2line).
#include <cstdio>

namespace bench {

// operator new calls of the whole process so far.
long long CountedAllocations();

// From now on the last `limit` allocations (at most 512) keep their call
// stacks.
void TraceAllocations(int limit);
void StopTracing();
// The stacks kept, one block per allocation, innermost call first.
void ReportTracedAllocations(std::FILE* out);

}  // namespace bench
