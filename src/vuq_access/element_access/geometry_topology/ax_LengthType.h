// Length types that curve holders keep beside their cached length.
#ifndef AX_LENGTH_TYPE_H
#define AX_LENGTH_TYPE_H

// A length measured through pass points: computed on demand, never stored
// as a holder's type.
enum : int { AX_LEN_PASS_PT = 1 };

#endif
