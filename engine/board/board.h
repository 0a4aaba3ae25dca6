// The engine board: the public face of engine/board that the other engine
// folders include.
//
// Which file holds what:
//   tables.h / tables.cpp      numbering, sentinels, capacities and every board
//                              table (points, move list, group rows, reading
//                              bookkeeping, the reader's candidate list, game
//                              bookkeeping)
//   listpool.h / listpool.cpp  the pool of 16-bit list nodes and its operations
//   stampset.h                 stamped scratch sets of points, groups, records
//   geometry.h / geometry.cpp  setboardsize, neighbour classes, (x, y) helpers
//   boardsetup.h / .cpp        clearboard: every board table to its empty state
//   reading.h / reading.cpp    quickplay, quickundo and the reading records
//   upkeep.h                   steps shared by reading and game moves (internal)
//   edgemarks.h / .cpp         edge marks, point owners, the changed rectangle,
//                              the territory of each point
//   levels.h / levels.cpp      komi, playing level, level tables, buildlevels
//   messages.h / messages.cpp  the message file (getstring) and formatmessage
//   pointnames.h / .cpp        point names in the engine's texts and GTP moves
//   enginehooks.h / .cpp       the calls from the game move and the learning
//                              databases into the folders above, filled in
//                              by those folders when they start
//   enginetext.h / .cpp        the engine text the engine service drains
//   random.h / random.cpp      the per-thread random generator 0..32767
//   reader.h, reader*.cpp      the tactical reader (which file holds what is
//                              listed in reader.h)
//   verify.h / verify.cpp      invariant checker, plain-board comparison and
//                              table snapshots for tests, tools and guards
//
// The game move and take back, which keep the evaluation's tables and the
// pattern matches up to date, are in engine/evaluate (gamemove.h,
// takeback.h); starting the engine and a new game in engine/entry.
//
// All tables live in namespace board. Engine thread only, or a Monte Carlo
// worker holding the classic-engine lock.
#pragma once

#include "engine/board/boardsetup.h"
#include "engine/board/edgemarks.h"
#include "engine/board/enginetext.h"
#include "engine/board/geometry.h"
#include "engine/board/levels.h"
#include "engine/board/listpool.h"
#include "engine/board/messages.h"
#include "engine/board/pointnames.h"
#include "engine/board/random.h"
#include "engine/board/reader.h"
#include "engine/board/reading.h"
#include "engine/board/tables.h"
