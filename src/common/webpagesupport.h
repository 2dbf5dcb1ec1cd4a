#pragma once

// Prepares the process for the embedded web browser; must run before the application object is
// made. The browser's pages are drawn with OpenGL contexts shared across windows, and Chromium
// refuses to start its sandbox for root, so a program started as root (a fresh system's only
// user, say) runs the browser without it.
void prepareWebPageSupport();
