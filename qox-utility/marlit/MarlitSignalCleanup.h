// What a signal that ends the converter takes with it, from inside the
// signal handler: only async-signal-safe calls, no allocation, no lock.
#ifndef MARLIT_SIGNAL_CLEANUP_H
#define MARLIT_SIGNAL_CLEANUP_H

namespace marlit {

// Removes the entry acBelow (plain names joined by "/", none of them empty,
// "." or "..") under the directory acBase, with everything in it. Only
// acBase itself is opened following links; below it a link is removed
// itself, never followed, and an entry acBelow of another owner is left.
// Directories nested deeper than 16 levels below it stay. True when
// nothing stays (also when nothing was there).
bool RemoveTreeInSignal(const char* acBase, const char* acBelow);

// The temporary names of unfinished outputs and the process's scratch
// directories.
void RemoveRunLeftoversInSignal();

} // namespace marlit

#endif
