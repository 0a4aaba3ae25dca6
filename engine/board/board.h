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
//   upkeep.h                   steps shared by reading and game moves (internal)
//   edgemarks.h / .cpp         edge marks, point owners, the changed rectangle
//   gamemove.h / gamemove.cpp  game moves: gamemove, checklimits, placestone,
//                              isko, playtrial and the placement steps
//   takeback.h / takeback.cpp  takebacklast, takebacktrial, undomove, releasearmy
//   levels.h / levels.cpp      komi, playing level, level tables, buildlevels
//   enginesetup.h / .cpp       inittuvo, initgame, installpatterns
//   messages.h / messages.cpp  the message file (getstring) and formatmessage
//   enginetext.h / .cpp        the engine text the engine service drains
//   random.h / random.cpp      the per-thread random generator 0..32767
//   reader.h, reader*.cpp      the tactical reader (which file holds what is
//                              listed in reader.h)
//   edgestage.h / .cpp         the edge stage of the evaluation pass, pointowner
//                              and walkline
//   verify.h / verify.cpp      invariant checker, plain-board comparison and
//                              table snapshots for tests, tools and guards
//   verifylinks.cpp            the link and ray records against their definition
//
// All tables live in namespace board. Engine thread only, or a Monte Carlo
// worker holding the classic-engine lock.
#pragma once

#include "engine/board/boardsetup.h"
#include "engine/board/edgemarks.h"
#include "engine/board/edgestage.h"
#include "engine/board/enginesetup.h"
#include "engine/board/enginetext.h"
#include "engine/board/gamemove.h"
#include "engine/board/geometry.h"
#include "engine/board/levels.h"
#include "engine/board/listpool.h"
#include "engine/board/messages.h"
#include "engine/board/random.h"
#include "engine/board/reader.h"
#include "engine/board/reading.h"
#include "engine/board/tables.h"
#include "engine/board/takeback.h"
