// Whether hole removal keeps the faces it removes, moved into a shell of
// their own, instead of deleting them. 0 at start. Process-wide,
// single-threaded like the other settings.
#ifndef SP_GET_KEEP_REMOVED_FACES_FLAG_H
#define SP_GET_KEEP_REMOVED_FACES_FLAG_H

int sp_GetKeepRemovedFacesFlag();

#endif
