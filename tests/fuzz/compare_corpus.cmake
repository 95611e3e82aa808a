# Makes the seed corpus into SCRATCH with MAKE_CORPUS and compares it with CORPUS: every seed
# made must be committed byte for byte, and every committed file must be a seed made, but for
# the inputs libFuzzer saved (crash-*, leak-*, timeout-*, oom-*, slow-unit-*).
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${SCRATCH}")
execute_process(COMMAND "${MAKE_CORPUS}" "${SCRATCH}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${MAKE_CORPUS} failed: ${status}")
endif()

file(GLOB made RELATIVE "${SCRATCH}" "${SCRATCH}/*")
file(GLOB committed RELATIVE "${CORPUS}" "${CORPUS}/*")
set(differences "")
foreach(name IN LISTS made)
  if(NOT EXISTS "${CORPUS}/${name}")
    string(APPEND differences "\n  ${name}: made, not committed")
  else()
    file(SHA256 "${SCRATCH}/${name}" madeHash)
    file(SHA256 "${CORPUS}/${name}" committedHash)
    if(NOT madeHash STREQUAL committedHash)
      string(APPEND differences "\n  ${name}: differs")
    endif()
  endif()
endforeach()
foreach(name IN LISTS committed)
  if(NOT name IN_LIST made AND NOT name MATCHES "^(crash|leak|timeout|oom|slow-unit)-")
    string(APPEND differences "\n  ${name}: committed, no longer made")
  endif()
endforeach()
file(REMOVE_RECURSE "${SCRATCH}")

if(differences)
  message(FATAL_ERROR "The committed fuzz corpus is not what make_fuzz_corpus makes:${differences}\n"
                      "Make it again with: make_fuzz_corpus ${CORPUS}")
endif()
list(LENGTH made count)
message(STATUS "${count} seeds as made")
