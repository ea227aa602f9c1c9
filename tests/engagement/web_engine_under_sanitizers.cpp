// What the sanitizers of the test program are told of the web engine, which is not built with them. They read it as
// the process starts, before any test has run.
//
// The engine deletes some of its own objects through a base of another size, so the check of deletes by size is off;
// -Wdelete-non-virtual-dtor, an error in the game's build, keeps the game's code from doing the same. What the engine
// and the font library it brings in keep until the process ends is not the game's to free.

#if defined(__has_feature)
#if __has_feature(address_sanitizer)

extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6WebEngineCore.so\n"
           "leak:libQt6WebEngineQuick.so\n"
           "leak:libqtwebview_webengine.so\n"
           "leak:libfontconfig.so\n";
}

#endif
#endif
