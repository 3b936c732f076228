quorvel_test(test_resources_files UI SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_resources_files.cpp)
quorvel_test(test_resources_sound UI SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_resources_sound.cpp)
quorvel_test(test_pictures UI SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_pictures.cpp)
