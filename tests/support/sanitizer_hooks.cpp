// Built into every test program under the sanitizers, and into the game's program that the tests start, in place of the
// C library's dlclose: libraries stay loaded to the end of the run. The graphics driver unloads itself when the last
// window closes, and takes with it the only pointers to what it still holds, which the leak check would then report as
// lost from an unknown place. Loaded, that memory stays reachable, as it is in a game that opens its window again, and
// every real leak is still reported.
extern "C" int dlclose(void* /*handle*/) {
    return 0;
}
