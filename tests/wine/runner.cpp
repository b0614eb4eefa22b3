// runner PLUGIN SCENARIO [--timeline]: loads the stand-in host (by import), then plays the
// scenario, which loads the plug-in with LoadLibrary.
extern "C" int runScenario(int argc, char** argv);

int main(int argc, char** argv) { return runScenario(argc, argv); }
