#pragma once

class TaskBox;

// Gives a task box its height while it is open; folded, it shrinks to its title.
void fitTaskBox(TaskBox& box, int expandedHeight);
