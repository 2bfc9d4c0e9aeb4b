#include "app/AppOptions.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
    AppOptions options;
    if (auto exitCode = ParseCommandLine(argc, argv, options)) return *exitCode;
    GameApp app(std::move(options), argv[0]);
    return app.Run();
}
