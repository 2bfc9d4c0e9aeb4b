// How long a start takes, to the first frame of the game scene, told with --report-start:
// the whole time since the process began (the kernel's record of its start, so loading the
// program counts), and apart from it the loading scene's climb, the frames after its first one
// that show the percentage rising one a frame (their drawing and work, and the waits that pace
// them to 60 frames a second in a window). The line also carries the wall clock of that first
// game frame, so a script outside can measure from before it started the program.
#pragma once

class StartClock {
  public:
    // After each frame: how long it took and which scene was active when it ended.
    void FrameDone(double seconds, int sceneIndex);
    // The wait after a frame that paces the run.
    void Paced(double seconds);
    // Prints the report once, at the end of the first frame of the game scene; true then.
    bool Report(int sceneIndex);
    bool reported() const { return reported_; }

  private:
    int loadingFrames_ = 0;
    double climbWork_ = 0, climbPace_ = 0;
    bool reported_ = false;
    bool lastFrameLoading_ = false;
};
