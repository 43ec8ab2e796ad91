// Linked only into the tests that load the system's GL driver: the driver leaks what the leak
// checker would report, and we cannot free it. Address and undefined-behaviour checks stay on.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
