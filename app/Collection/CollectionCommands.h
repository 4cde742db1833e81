#pragma once
// The collection's commands without a display:
//   vellora --index DIR...   indexes the HTML files under each DIR again, printing progress and
//                            a summary; each DIR joins the directories the collection holds;
//   vellora --search QUERY   prints path, title and snippet of each file that matches, best
//                            first; exit status 1 when none does.
// Both use the index of the configuration directory, as the window does.

namespace vellora {

// Whether the arguments ask for one of them.
bool CollectionCommandRequested(int argc, char** argv);
// Runs it: 0 on success, 1 when a search finds nothing, 2 with the error on standard error.
int RunCollectionCommand(int argc, char** argv);

}  // namespace vellora
