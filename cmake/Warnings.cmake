# Warnings every target of ours gets; third-party headers come in as system includes.
add_library(gravimo_warnings INTERFACE)
target_compile_options(gravimo_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-align
  -Woverloaded-virtual -Wimplicit-fallthrough
  $<$<CXX_COMPILER_ID:GNU>:-Wno-missing-field-initializers>)
