#pragma once
// ctest runs every test case in a process of its own, many at once. Each process gets a folder of
// its own for temporary files and for the program's data folder, so tests that write a fixed file
// name never meet another process's file.

namespace vextal::test {

/// Makes a fresh folder in the system's temporary folder, points TMPDIR at it (so
/// std::filesystem::temp_directory_path() answers it) and VEXTAL_DATA_DIR at a folder inside it
/// (unless the caller set one), and removes it when the process ends. Call first in main().
void isolate_process();

}  // namespace vextal::test
