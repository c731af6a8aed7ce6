// Linked into the tests only when they run under the sanitisers.
//
// The GL driver is a library that the GL loader opens and closes by itself. Once it is closed, the leak checker can
// neither scan the driver's own memory, where its long-lived allocations are still held, nor name the library the
// allocations came from, so every test that draws would end in a report about memory that nobody lost. Keeping every
// library that was opened in memory until the process ends lets the checker see those references.
extern "C" int dlclose(void* /*library*/) { return 0; }
