// dl_iterate_phdr names every loaded object; opening one again with RTLD_NODELETE pins it.
#include "hosts/common/ResidentLibraries.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define WEDDING_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WEDDING_LEAK_CHECKED 1
#endif
#endif

namespace hosts {

void keepLibrariesResidentUnderSanitizers()
{
#ifdef WEDDING_LEAK_CHECKED
    std::vector<std::string> loaded;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* names) {
            if (info->dlpi_name && info->dlpi_name[0] != '\0')
                static_cast<std::vector<std::string>*>(names)->emplace_back(info->dlpi_name);
            return 0;
        },
        &loaded);
    // RTLD_NOLOAD only takes another reference to what is mapped already; the handle is never
    // closed, and RTLD_NODELETE keeps the object mapped past its last dlclose.
    for (const std::string& name : loaded) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

}  // namespace hosts
