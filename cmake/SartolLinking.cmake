# Linking: every test and benchmark program links the program's libraries with their debug
# information; lld does that several times faster than the default linker, and the result
# is the same program. Debian's lld package provides it (tools/setup.sh installs it).
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld SARTOL_HAVE_LLD)
if(SARTOL_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()
