// fontconfig 2.14 leaks a few hundred bytes while it parses its XML configuration, once per
// process and outside our control; the leak checker of sanitizer builds is told to ignore it.
// In a build without sanitizers nothing calls this.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
