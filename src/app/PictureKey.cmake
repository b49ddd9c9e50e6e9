# Writes the key of the game's pictures: a SHA-256 over the art code and its inputs (each file's
# path in the source tree and its contents), as a header that defines DARKFLOCK_PICTURE_KEY.
#   cmake -DSOURCE_DIR=... -DLIST=<file of paths, one a line> -DOUT=<header> -P PictureKey.cmake
# The header is rewritten only when the key changes, so an unchanged key recompiles nothing.
file(STRINGS ${LIST} inputs)
list(SORT inputs)
set(all "")
foreach(input ${inputs})
  file(SHA256 ${input} sum)
  file(RELATIVE_PATH name ${SOURCE_DIR} ${input})
  string(APPEND all "${name} ${sum}\n")
endforeach()
string(SHA256 key "${all}")
set(text "// Made by the build (src/app/PictureKey.cmake): the key of the pictures this program paints.\n#define DARKFLOCK_PICTURE_KEY \"${key}\"\n")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE ${OUT} "${text}")
