// Test shim for the poster's temporary file: no anonymous temporary files (as on file systems
// without them), and a signal the moment a file whose name holds $SHIM_SIGNAL_ON is written to.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

// Defines an open-family function that shadows the C library's one. Any call whose flags contain
// all the O_TMPFILE bits fails with EOPNOTSUPP. The full mask is compared because O_TMPFILE
// includes the O_DIRECTORY bit, so a plain directory open must still pass. Every other call goes
// to the next definition found by RTLD_NEXT; it is looked up once and kept in a static.
#define REFUSE_TMPFILE(name, ...)                  \
    int name(__VA_ARGS__, int flags, ...) {        \
        va_list list;                              \
        va_start(list, flags);                     \
        mode_t mode = va_arg(list, mode_t);        \
        va_end(list);                              \
        if ((flags & O_TMPFILE) == O_TMPFILE) {    \
            errno = EOPNOTSUPP;                    \
            return -1;                             \
        }                                          \
        static int (*real)() = 0;                  \
        if (!real) real = dlsym(RTLD_NEXT, #name); \
        return CALL_##name;                        \
    }
// Each CALL_ macro gives the argument list for its name; the macro above reaches it by token
// pasting.
#define CALL_open real(path, flags, mode)
#define CALL_open64 real(path, flags, mode)
#define CALL_openat real(dir, path, flags, mode)
#define CALL_openat64 real(dir, path, flags, mode)
// The 64-bit variants are shadowed as well, so a caller built for large files cannot get past the
// refusal.
REFUSE_TMPFILE(open, const char* path)
REFUSE_TMPFILE(open64, const char* path)
REFUSE_TMPFILE(openat, int dir, const char* path)
REFUSE_TMPFILE(openat64, int dir, const char* path)

ssize_t write(int fd, const void* data, size_t size) {
    static ssize_t (*real)(int, const void*, size_t) = 0;
    if (!real) real = dlsym(RTLD_NEXT, "write");
    // The environment is read on every write, so the marker can change while the process runs.
    const char* marker = getenv("SHIM_SIGNAL_ON");
    char link[64], name[4096];
    // The path behind the descriptor comes from its /proc link. readlink does not end the text
    // with a NUL, so one byte is kept free and the terminator is written below.
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, name, sizeof name - 1);
    if (marker && n > 0) {
        name[n] = 0;
        // The signal is raised before the real write, so none of the data reaches the marked file.
        // The signal number comes from SHIM_SIGNAL.
        if (strstr(name, marker)) raise(atoi(getenv("SHIM_SIGNAL")));
    }
    return real(fd, data, size);
}
