// For builds with the leak checker alone. The graphics driver holds memory until the process ends; once unloaded, that
// memory looks leaked and no suppression can name its owner.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
