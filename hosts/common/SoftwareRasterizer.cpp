// llvmpipe's thread count from the cores this process may run on.
#include "hosts/common/SoftwareRasterizer.h"

#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace hosts {

void spreadSoftwareRasterizer()
{
    if (std::getenv("LP_NUM_THREADS")) return;
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof(cores), &cores) != 0) return;
    // llvmpipe takes at most 16 threads in the Mesa releases we run on.
    const int threads = std::min(2 * CPU_COUNT(&cores), 16);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

}  // namespace hosts
