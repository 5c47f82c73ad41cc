// The skin-group step over the model: on every loaded body of the current
// model each connected group of unplaced faces becomes a volume.
#ifndef QV_CREATE_SKIN_GROUPS_ALL_H
#define QV_CREATE_SKIN_GROUPS_ALL_H

// qv_CreateSkinGroupsInBody on every loaded body, a failing body logged.
// The walk's code.
int qv_CreateSkinGroupsAll();

#endif
