// The engine board: the public face of engine/board that the other engine
// folders include.
//
// Which file holds what:
//   tables.h / tables.cpp      numbering, sentinels, capacities and every board
//                              table (points, move list, group rows, reading
//                              bookkeeping, the reader's candidate list, game
//                              bookkeeping)
//   listpool.h / listpool.cpp  the pool of 16-bit list nodes and its operations
//   geometry.h / geometry.cpp  setboardsize, neighbour classes, (x, y) helpers
//   boardsetup.h / .cpp        clearboard: every board table to its empty state
//   reading.h / reading.cpp    quickplay, quickundo and the reading records
//   verify.h / verify.cpp      invariant checker, plain-board comparison and
//                              table snapshots for tests, tools and guards
//
// All tables live in namespace board. Engine thread only, or a Monte Carlo
// worker holding the classic-engine lock.
#pragma once

#include "engine/board/boardsetup.h"
#include "engine/board/geometry.h"
#include "engine/board/listpool.h"
#include "engine/board/reader.h"
#include "engine/board/reading.h"
#include "engine/board/tables.h"
