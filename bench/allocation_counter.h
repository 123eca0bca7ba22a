// Count of the heap allocations made through operator new since the program started.
#pragma once

namespace finvista {

long AllocationCount();

} // namespace finvista
