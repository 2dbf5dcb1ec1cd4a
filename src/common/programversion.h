#pragma once

// The release of the program. The about box, the update check and the setup program all show
// or send it; the build reads it from here to label the setup program's archive.
inline constexpr char kProgramVersion[] = "2.25";
inline constexpr char kProgramBuild[] = "230105";
