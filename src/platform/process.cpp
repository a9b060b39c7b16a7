#include "platform/process.h"

#include <csignal>

#if !defined(_WIN32)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace trompezula {

void PrepareProcess() {
#if !defined(_WIN32)
  std::signal(SIGXFSZ, SIG_IGN);
  // open takes the lowest free number: the one just found closed.
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd)
    if (fcntl(fd, F_GETFD) == -1) open("/dev/null", O_RDWR);
#endif
}

}  // namespace trompezula
