// The chat responder's public face: include this from the program.
//
// Where things are:
//   responder.h / responder.cpp      one conversation's responder and the
//                                    reply driver (sentences, fallback,
//                                    reply text, talk log, limits)
//   responderhost.h                  what the responder asks of the program
//   knowledge.h / knowledge.cpp      the shared tables and loading the files
//   dictionary.cpp                   word classes, forms, the word index
//   analysis.cpp                     tokenizer, line analysis, sentences
//   grammar.cpp                      phrases and sentence patterns
//   responses.cpp                    the response table
//   substitutions.cpp                expanding reply words
//   facts.cpp                        the fact store
//   sentence.h, wordlist.h           the word-sequence record, word lists
//
// Data files (data/): dict.txt, parse.txt, resps.txt, facts.txt.
#pragma once

#include "chatresponder/knowledge.h"
#include "chatresponder/responder.h"
#include "chatresponder/responderhost.h"
