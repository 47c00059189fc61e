// Inside the platform layer: SIGTERM and SIGINT while a message box is up.
#pragma once

// From here until BoxSignalsRestore the two signals end the process, and with it a process of
// its own that shows the box for the calling thread.
void BoxSignalsEndTheProcess();
void BoxSignalsRestore();
