add_library(tessarine SHARED)
add_library(Tessarine::Tessarine ALIAS tessarine)
set_target_properties(tessarine PROPERTIES
    EXPORT_NAME Tessarine
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR})
target_compile_features(tessarine PUBLIC cxx_std_20)
target_include_directories(tessarine PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>)

# tessarine_add_layer(<folder> [<dependency>...])
# Compiles a folder into the library. Only that layer is given its dependencies' include paths.
# With TESSARINE_LAYERS set, only the folders that it lists are built, with their tests.
function(tessarine_add_layer folder)
    if(TESSARINE_LAYERS AND NOT folder IN_LIST TESSARINE_LAYERS)
        return()
    endif()
    string(REPLACE "/" "_" layer ${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_library(${layer} OBJECT ${sources})
    target_include_directories(${layer} PRIVATE ${PROJECT_SOURCE_DIR}/include ${PROJECT_SOURCE_DIR})
    target_link_libraries(${layer} PRIVATE ${ARGN})
    target_sources(tessarine PRIVATE $<TARGET_OBJECTS:${layer}>)
    target_link_libraries(tessarine PRIVATE ${ARGN})
    set_property(GLOBAL APPEND PROPERTY TESSARINE_LAYERS ${folder})
endfunction()
