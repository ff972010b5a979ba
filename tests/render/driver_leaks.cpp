// The sanitizer build checks for leaks at exit. Mesa's software driver keeps a few allocations for
// the life of the process and is unloaded before the check, which leaves its frames nameless; it
// is kept loaded so that its leaks can be told apart from ours and passed over.
#include <dlfcn.h>

#include <initializer_list>

namespace {

struct KeepDriverLoaded {
    KeepDriverLoaded() {
        for (const char* library : {"libEGL_mesa.so.0", "libGLX_mesa.so.0"})
            dlopen(library, RTLD_NOW | RTLD_NODELETE);
        dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
    }
} keepDriverLoaded;

}  // namespace

extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libLLVM\nleak:libEGL_mesa.so\nleak:libGLX_mesa.so\n"
           "leak:libglapi.so\nleak:libSDL2\nleak:libX11\nleak:libdbus\n";
}
