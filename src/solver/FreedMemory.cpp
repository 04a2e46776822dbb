#include "solver/FreedMemory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace quorbel {

void ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace quorbel
