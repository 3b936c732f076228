#pragma once

// The application object: start-up, the Open steps and the event loop.
class App
{
public:
    static int run(int argc, char *argv[]);
};
