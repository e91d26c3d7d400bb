# clang compiles string literals to UTF-8 only. Given source files whose bytes
# are Windows-1252, it keeps the bytes of each literal as they are. A clang tree
# therefore compiles a Windows-1252 copy of the sources, made here at configure
# time; editing a source re-runs the configuration, which refreshes its copy.
#
# kvx_miroir_cp1252(DESTINATION folder...): copies every .h and .cpp of the
# folders (relative to the source root) to DESTINATION/<same path>.
function(kvx_miroir_cp1252 destination)
  foreach(dossier ${ARGN})
    file(GLOB_RECURSE fichiers RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS
         ${CMAKE_SOURCE_DIR}/${dossier}/*.h ${CMAKE_SOURCE_DIR}/${dossier}/*.cpp)
    foreach(relatif ${fichiers})
      set(source ${CMAKE_SOURCE_DIR}/${relatif})
      set(temporaire ${CMAKE_BINARY_DIR}/CMakeFiles/cp1252.tmp)
      # Characters that Windows-1252 lacks can only be in comments (the g++
      # trees refuse them in literals): they are transliterated.
      execute_process(COMMAND iconv -c -f UTF-8 -t CP1252//TRANSLIT -o ${temporaire} ${source}
                      RESULT_VARIABLE resultat)
      if(NOT resultat EQUAL 0)
        message(FATAL_ERROR "Conversion en Windows-1252 impossible : ${relatif}")
      endif()
      # Rewritten only when it changed, so that an unchanged file is not rebuilt.
      configure_file(${temporaire} ${destination}/${relatif} COPYONLY)
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    endforeach()
  endforeach()
endfunction()
