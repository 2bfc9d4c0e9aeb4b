# The game: every subsystem folder compiled into one library that the app, the tests and the
# benchmarks link.
set(SCRAPLINE_GAME_DIRS framework data factory line screens services presentation)
set(game_sources)
foreach(dir ${SCRAPLINE_GAME_DIRS})
  file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  list(APPEND game_sources ${dir_sources})
endforeach()
add_library(scrapline_game STATIC ${game_sources})
target_include_directories(scrapline_game PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(scrapline_game PUBLIC scrapline_platform)
scrapline_warnings(scrapline_game)
