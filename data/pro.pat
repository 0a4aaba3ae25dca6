eeeee pro open shape seen 32641 times, reply 3,1 played 18%
eeeee
eeWee
eeeee
eeeBE
AN
31B5:34B5:54B5.
eeeee pro open shape seen 31852 times, reply 2,3 played 30%
eeeee
eeWee
eeeee
eeBeE
AN
23B6:15B5.
eeeee pro open shape seen 29622 times, reply 3,5 played 32%
eeeee
eeWee
eeBWe
eeeeE
AN
35B6:24B6.
eeeee pro open shape seen 22568 times, reply 3,4 played 90%
eeeee
eeWee
eeeBe
eeeeE
AN
34B7.
eeeee pro open shape seen 19348 times, reply 2,3 played 73%
eeeee
eeWee
eeBeW
eeeeE
AN
23B7.
eeeee pro open shape seen 16573 times, reply 4,4 played 47%
eeeee
eeWBe
eeWee
eeeeE
AN
44B6:42B5.
eeeee pro open shape seen 12850 times, reply 2,3 played 70%
eeeee
eeWee
eeBee
eeeeE
AN
23B7:24B5.
eeeee pro open shape seen 11715 times, reply 2,3 played 79%
eeeee
eeWeW
eeBee
eeeeE
AN
23B7.
eeeee pro open shape seen 9888 times, reply 4,2 played 46%
eeeee
eeWBe
eeWBe
eeeeE
AN
42B6:32B5:31B5.
eeeee pro open shape seen 9351 times, reply 4,4 played 79%
eeeee
eeWBe
eWeee
eeeeE
AN
44B7.
eeeee pro open shape seen 8755 times, reply 2,3 played 61%
eeeee
eeWee
eeBWe
eeBWE
AN
23B7:43B5.
eeeee pro open shape seen 8510 times, reply 4,3 played 53%
eeeee
eeWee
eeeBe
eWeeE
AN
43B7:34B5.
eeeee pro open shape seen 8056 times, reply 4,3 played 56%
eeeee
eeWee
eeWBe
eeWBE
AN
43B7:52B5.
eeeee pro open shape seen 7539 times, reply 4,3 played 52%
eeeee
eeWee
eeWBe
eeeBE
AN
43B7:42B5.
eeeee pro open shape seen 6060 times, reply 5,2 played 37%
eeeee
eeWee
eeeeB
eeWeE
AN
52B6.
eeeee pro open shape seen 5837 times, reply 5,4 played 48%
eeeee
eeWWB
eWeBe
eeeeE
AN
54B6:52B5:55B5.
eeeee pro open shape seen 5667 times, reply 5,3 played 46%
eeeee
eeWee
eeeee
eeWeB
AN
53B6.
eeeee pro open shape seen 5065 times, reply 4,2 played 62%
eeeee
eeWBe
eeWBe
eeWBE
AN
42B7:32B6.
eeeee pro open shape seen 5063 times, reply 4,2 played 82%
eeeee
eeWBe
eeWee
eeeeB
AN
42B7.
eeeee pro open shape seen 4544 times, reply 5,1 played 68%
eeeee
eeWeB
eeWBe
eeeeE
AN
51B7.
eeeee pro open shape seen 4243 times, reply 2,4 played 43%
eeeee
eeWee
eeBWW
eeeBB
AN
24B6:23B6.
eeeee pro open shape seen 4099 times, reply 2,4 played 58%
eeeee
eBWeB
eeWee
eeeeE
AN
24B7:32B6.
eeeee pro open shape seen 3931 times, reply 3,4 played 61%
eeeee
eeWee
eBeBe
eeeeE
AN
34B7:23B5.
eeeee pro open shape seen 3804 times, reply 2,4 played 39%
eeeee
eeWee
eeBWe
eeeBW
AN
24B6:43B6.
eeeee pro open shape seen 3732 times, reply 4,5 played 39%
eeeee
eeWee
eBWeW
eeBeE
AN
45B6:55B5:23B5.
eeeee pro open shape seen 3548 times, reply 2,3 played 35%
eeeee
eeWee
eeeee
eBeWE
AN
23B6:13B5.
eeeee pro open shape seen 3526 times, reply 4,4 played 33%
eeeee
eeWee
eeeee
eeWBE
AN
44B6:34B6.
eeeee pro open shape seen 3488 times, reply 4,3 played 47%
eeeee
eeWee
eeeBe
eeBeE
AN
43B6:25B5.
eeeee pro open shape seen 3474 times, reply 3,5 played 30%
eeeee
eeWee
eeeee
eeeeB
AN
35B6:25B5.
eeeee pro open shape seen 3473 times, reply 4,2 played 70%
eeeee
eeWBe
eeWBe
eeWeE
AN
42B7:32B5.
eeeee pro open shape seen 3352 times, reply 1,5 played 24%
eeeee
eeWee
eeeeW
eeBeE
AN
15B5:14B5.
eeeee pro open shape seen 3154 times, reply 2,3 played 61%
eeeee
eeWeW
eeBee
eeeeB
AN
23B7:24B5.
eeeee pro edge shape seen 3113 times, reply 4,3 played 76%
eeeee
eWBee
eeWeB
eeeeE
EN
43B7.
eeeee pro open shape seen 2936 times, reply 4,3 played 32%
eeeee
eeWee
eeBWe
eeeBE
AN
43B6:54B5:24B5.
eeeee pro open shape seen 2922 times, reply 4,2 played 60%
eeeee
eeWBe
eeWBe
eeeWB
AN
42B7:32B5.
eeeee pro edge shape seen 2915 times, reply 3,2 played 92%
eeeee
eWeBe
eeeee
eeWeE
EN
32B7.
eeeee pro open shape seen 2863 times, reply 2,3 played 60%
eeeee
eeWee
eBeWe
eeeeE
AN
23B7.
eeeee pro open shape seen 2790 times, reply 2,4 played 60%
eeeee
eeWee
eeBWW
eeeBW
AN
24B7:23B5.
eeeee pro open shape seen 2764 times, reply 3,4 played 47%
eeeee
eeWeB
Beeee
eeeeE
AN
34B6.
eeeee pro open shape seen 2763 times, reply 2,4 played 43%
eeeee
eeWee
eeBWW
eeeBE
AN
24B6:23B5.
eeeee pro open shape seen 2717 times, reply 4,3 played 44%
eeeee
eeWee
eeWBe
eeeeE
AN
43B6:35B5:45B5.
eeeee pro open shape seen 2674 times, reply 4,2 played 63%
eeeee
eeWBe
eWeee
eeeBE
AN
42B7.
eeeee pro open shape seen 2672 times, reply 4,3 played 32%
eeeee
eeWee
eBWBe
eeBWE
AN
43B6:23B5:55B5:25B5.
eeeee pro edge shape seen 2629 times, reply 3,5 played 55%
eeeee
eWBee
eeWBe
eeeeE
EN
35B7:43B5.
eeeee pro edge shape seen 2622 times, reply 2,2 played 59%
eeeee
eWBee
eeWBe
eeWBE
EN
22B7:32B6.
eeeee pro open shape seen 2620 times, reply 4,5 played 31%
eeeee
eeWBe
eeBWe
eeeeE
AN
45B6:24B6:23B5.
eeeee pro open shape seen 2596 times, reply 5,1 played 56%
eeeee
eeWeB
eeeee
eeWeB
AN
51B7.
eeeee pro open shape seen 2557 times, reply 5,2 played 37%
eeeee
eeWee
eeeeB
BeWeE
AN
52B6:13B5.
eeeee pro open shape seen 2557 times, reply 2,3 played 23%
eeeee
eeWBe
eeBWe
eeBWE
AN
23B5:42B5:32B5:53B5.
eeeee pro open shape seen 2510 times, reply 5,2 played 25%
eeeee
eeWee
eeeeB
eeeWE
AN
52B5:42B5:53B5.
eeeee pro open shape seen 2478 times, reply 3,4 played 66%
eeeee
eeWee
eBeeB
eeeeE
AN
34B7:23B5.
eeeee pro open shape seen 2414 times, reply 2,4 played 66%
eeeee
eeWee
eeBWe
eeeeW
AN
24B7.
eeeee pro open shape seen 2363 times, reply 5,2 played 33%
eeeee
eeWee
eeeeB
eeeWB
AN
52B6:42B5.
eeeee pro open shape seen 2356 times, reply 2,4 played 33%
eeeee
eeWee
eeeee
eeWeE
AN
24B6.
eeeee pro open shape seen 2333 times, reply 2,5 played 48%
eeeee
eeWee
eeWBe
eeBeE
AN
25B6:45B5:43B5.
eeeee pro open shape seen 2318 times, reply 4,2 played 18%
eeeee
eeWee
eeeee
eeeWE
AN
42B5.
eeeee pro open shape seen 2283 times, reply 2,3 played 58%
eeeee
eeWee
eeBWe
eeBeE
AN
23B7:45B5:43B5.
eeeee pro open shape seen 2218 times, reply 4,4 played 40%
eeeee
eeWee
eeeee
eeBeW
AN
44B6.
eeeee pro open shape seen 2197 times, reply 4,3 played 81%
eeeee
eeWee
eeWBe
eWBeE
AN
43B7.
eeeee pro open shape seen 2177 times, reply 4,3 played 63%
eeeee
eeWee
eeWBe
WWBeE
AN
43B7:45B5.
eeeee pro open shape seen 2091 times, reply 2,3 played 54%
eeeee
eeWee
eBeeW
eeeeE
AN
23B7:34B6.
eeeee pro open shape seen 2056 times, reply 3,2 played 36%
eeeee
eeWBe
eeWBe
eeeWE
AN
32B6:42B6:55B5.
eeeee pro open shape seen 2008 times, reply 3,4 played 93%
eeeee
eBWWW
eeeBB
eeeeE
AN
34B7.
eeeee pro open shape seen 2001 times, reply 2,5 played 82%
eeeee
eeWWe
eWBBe
eeeeE
AN
25B7.
eeeee pro open shape seen 1969 times, reply 3,4 played 94%
eeeee
eBWWe
eeeBe
eeeeE
AN
34B7.
eeeee pro open shape seen 1959 times, reply 3,4 played 65%
eeeee
eeWee
eeeee
eeBWE
AN
34B7:23B5.
eeeee pro open shape seen 1922 times, reply 2,3 played 30%
eeeee
eeWee
eeeWe
eBeeE
AN
23B6:13B5.
eeeee pro open shape seen 1922 times, reply 3,4 played 73%
eeeee
eeWWe
eBeBe
eeeeE
AN
34B7:23B5.
eeeee pro open shape seen 1897 times, reply 3,4 played 89%
eeeee
eeWBe
eBeWe
eeeeE
AN
34B7.
eeeee pro open shape seen 1856 times, reply 2,4 played 99%
eeeee
eeWBe
eeBWe
eBWeE
AN
24B7.
eeeee pro open shape seen 1832 times, reply 4,2 played 30%
eeeee
eeWBe
eeBWW
eeBeE
AN
42B6:23B5.
eeeee pro open shape seen 1801 times, reply 2,3 played 54%
eeeee
eeWee
eBWBe
eeBWW
AN
23B7:15B5.
eeeee pro open shape seen 1797 times, reply 4,3 played 50%
eeeee
eeWee
eeBee
eeeeB
AN
43B7:44B5.
eeeee pro open shape seen 1784 times, reply 2,5 played 95%
eeeee
eeWWW
eWBBB
eeeeE
AN
25B7.
eeeee pro edge shape seen 1748 times, reply 2,4 played 99%
eeWWe
eWBBB
eeeee
eeWeE
EN
24B7.
eeeee pro open shape seen 1724 times, reply 2,3 played 57%
eeeee
eeWeW
eBeee
eeeeE
AN
23B7:45B5.
eeeee pro edge shape seen 1723 times, reply 2,5 played 99%
eeBee
eWeee
eBWWW
eeBBE
EN
25B7.
eeeee pro open shape seen 1711 times, reply 4,2 played 68%
eeeee
eeWBe
eeWBe
eeWWB
AN
42B7:32B5.
eeeee pro open shape seen 1678 times, reply 2,3 played 92%
eeeee
eeWeW
eeBee
eeeBE
AN
23B7.
eeeee pro open shape seen 1645 times, reply 4,2 played 43%
eeeee
eeWBe
eeWeB
eeeeE
AN
42B6:41B5:32B5.
eeeee pro open shape seen 1638 times, reply 2,3 played 67%
eeeee
eeWWe
eBeBW
eeeBE
AN
23B7:25B5.
eeeee pro open shape seen 1633 times, reply 4,3 played 71%
eeeee
eeWee
eeWBe
eWBBE
AN
43B7.
eeeee pro open shape seen 1600 times, reply 4,2 played 22%
eeeee
eeWBe
eeBWe
eeeWE
AN
42B5:32B5:23B5.
eeeee pro open shape seen 1597 times, reply 2,5 played 34%
eeeee
eeWWe
eBWBe
eeBeE
AN
25B6:23B5:45B5:54B5.
eeeee pro open shape seen 1596 times, reply 1,4 played 32%
eeeee
eBWWe
eWBee
eeeeE
AN
14B6:44B5:25B5.
eeeee pro open shape seen 1583 times, reply 2,4 played 91%
eeeee
eeWee
eeBWe
eeWBE
AN
24B7.
eeeee pro open shape seen 1562 times, reply 2,4 played 59%
eeeee
eeWee
eeeee
eBWWE
AN
24B7.
eeeee pro edge shape seen 1561 times, reply 2,2 played 98%
eeeee
eWBBB
eeWWW
eeeeE
EN
22B7.
eeeee pro open shape seen 1543 times, reply 4,4 played 38%
eeeee
eeWeW
WeBee
eeeeE
AN
44B6:43B6.
eeeee pro open shape seen 1534 times, reply 2,4 played 93%
eeeee
eeWee
eeBWe
eBWeE
AN
24B7.
eeeee pro open shape seen 1510 times, reply 2,5 played 47%
eeeee
eeWee
eeWBe
WeBeE
AN
25B6:43B5.
eeeee pro open shape seen 1490 times, reply 4,3 played 40%
eeeee
eeWee
eeeBe
WeeeE
AN
43B6:34B5.
eeeee pro edge shape seen 1483 times, reply 4,4 played 57%
eeeee
eWBeB
eeWee
eeeeE
EN
44B7:32B5.
eeeee pro open shape seen 1481 times, reply 3,2 played 60%
eeeee
eBWBe
eeeWe
eeeeE
AN
32B7:34B6.
eeeee pro open shape seen 1480 times, reply 4,5 played 86%
eeeee
eeWBe
eWeWB
eeeeE
AN
45B7.
eeeee pro open shape seen 1475 times, reply 2,3 played 66%
eeeee
eeWeW
eeBeB
eeeeB
AN
23B7:43B5.
eeeee pro open shape seen 1470 times, reply 1,1 played 49%
eeeee
BeWeB
eeeee
eeeeE
AN
11B6:32B5.
eeeee pro open shape seen 1468 times, reply 4,2 played 29%
eeeee
eeWBe
WeeWe
eeeeE
AN
42B5:54B5:53B5:32B5.
eeeee pro open shape seen 1468 times, reply 2,2 played 43%
eeeee
eBWeB
eWeee
eeeeE
AN
22B6:34B6.
eeeee pro open shape seen 1422 times, reply 3,4 played 35%
eeeee
eeWWW
eBeBB
eeeeE
AN
34B6:25B5:23B5.
eeeee pro open shape seen 1421 times, reply 4,2 played 46%
eeeee
eeWBe
eWeee
eWBeE
AN
42B6:32B5.
eeeee pro open shape seen 1417 times, reply 3,4 played 53%
eeeee
eeWeB
eBeee
eeeeE
AN
34B7:23B6.
eeeee pro edge shape seen 1415 times, reply 3,5 played 99%
eeeee
eWWWe
eWBBB
eBeeE
EN
35B7.
eeeee pro open shape seen 1407 times, reply 4,3 played 70%
eeeee
eeWee
eeWBe
eBWBE
AN
43B7:15B5.
eeeee pro open shape seen 1366 times, reply 5,4 played 64%
eeeee
eWWeW
eeBee
eeeeE
AN
54B7:44B5.
eeeee pro open shape seen 1360 times, reply 4,2 played 97%
eeeeB
eBWBW
eeeWe
eeeeE
AN
42B7.
eeeee pro edge shape seen 1360 times, reply 5,4 played 46%
eeBee
eWWBe
eeBWe
eeeeE
EN
54B6:24B5.
eeeee pro open shape seen 1359 times, reply 2,4 played 92%
eeeee
eeWee
eeBWW
eeWBB
AN
24B7.
eeeee pro open shape seen 1336 times, reply 4,2 played 67%
eeeee
eeWBe
eeWBW
eeeWB
AN
42B7.
eeeee pro open shape seen 1294 times, reply 5,3 played 27%
eeeee
eeWee
eeeee
eeBeB
AN
53B5.
eeeee pro edge shape seen 1286 times, reply 4,4 played 74%
eWBee
eWWBe
eeBee
eeWeE
EN
44B7.
eeeee pro open shape seen 1279 times, reply 2,4 played 93%
eeeee
eeWee
eeBWe
eeWBB
AN
24B7.
eeeee pro open shape seen 1264 times, reply 5,1 played 26%
eeeee
eeWeB
eeeee
eeWeE
AN
51B5.
eeeee pro open shape seen 1263 times, reply 3,4 played 54%
eeeee
eeWBe
Beeee
eeeeE
AN
34B7:32B5.
eeeee pro open shape seen 1255 times, reply 2,2 played 88%
eeeee
eBWWe
eeeee
eeeeE
AN
22B7.
eeeee pro open shape seen 1254 times, reply 4,4 played 96%
eeeee
eWWeW
eBBee
eeeeE
AN
44B7.
eeeee pro open shape seen 1250 times, reply 3,2 played 27%
eeeee
eeWBe
BeWee
eeeeE
AN
32B5:42B5:44B5.
eeeee pro open shape seen 1210 times, reply 4,2 played 17%
eeeee
eeWee
eeeeB
eeeWW
AN
42B5.
eeeee pro open shape seen 1202 times, reply 4,3 played 49%
eeeee
eeWee
eeeBe
eeWBE
AN
43B6:52B5:34B5.
eeeee pro open shape seen 1200 times, reply 1,3 played 74%
eeeee
eeWee
eeeee
BeWeB
AN
13B7.
eeeee pro open shape seen 1200 times, reply 2,3 played 67%
eeeee
eeWeW
eeBee
eeeeW
AN
23B7:44B5.
eeeee pro open shape seen 1197 times, reply 4,3 played 73%
eeeee
eeWee
eeBeB
eeeeE
AN
43B7.
eeeee pro open shape seen 1187 times, reply 4,2 played 31%
eeeee
eeWBe
eeWee
eeeWE
AN
42B6:41B5:32B5.
eeeee pro open shape seen 1184 times, reply 4,2 played 73%
eeeee
eeWBe
eeWWB
eeeeE
AN
42B7.
eeeee pro open shape seen 1169 times, reply 1,2 played 46%
eeeee
eeWee
BeeeB
eeWeE
AN
12B6:22B6.
eeeee pro open shape seen 1160 times, reply 2,3 played 25%
eeeee
eeWee
eWBeW
eeeeE
AN
23B5:35B5:43B5:44B5.
eeeee pro edge shape seen 1160 times, reply 3,3 played 82%
eeeee
eWeee
eBWee
eeBWE
EN
33B7.
eeeee pro edge shape seen 1144 times, reply 2,4 played 52%
eeWee
eWBBe
eeeee
eeWeE
EN
24B7:42B6.
eeeee pro open shape seen 1134 times, reply 1,5 played 89%
eeeee
eeWWW
eBWBB
eWBeE
AN
15B7.
eeeee pro open shape seen 1121 times, reply 4,2 played 83%
eeeee
eeWBe
eeWee
eeWBE
AN
42B7.
eeeee pro open shape seen 1067 times, reply 4,4 played 92%
eeeee
eeWee
eWBeB
eeWBE
AN
44B7.
eeeee pro open shape seen 1065 times, reply 3,2 played 57%
eeeee
eeWBe
eeeee
eWeWE
AN
32B7:42B5.
eeeee pro open shape seen 1055 times, reply 3,4 played 72%
eeeee
eeWee
eBeBe
eeeeB
AN
34B7.
eeeee pro open shape seen 1053 times, reply 2,5 played 36%
eeeee
eeWWe
eeWBe
eeeBE
AN
25B6:35B5:15B5.
eeeee pro open shape seen 1051 times, reply 2,3 played 84%
eeeee
eeWeW
eeBWe
eeBBW
AN
23B7.
eeeee pro open shape seen 1046 times, reply 3,2 played 74%
eeeee
eBWeB
eeeee
eeeeE
AN
32B7:22B5.
eeeee pro open shape seen 1042 times, reply 4,2 played 22%
eeeee
eeWee
eeeeB
eeBeE
AN
42B5:34B5.
eeeee pro open shape seen 1042 times, reply 2,3 played 79%
eeeee
eeWee
eeBWW
eeBBW
AN
23B7.
eeeee pro open shape seen 1042 times, reply 4,2 played 84%
eeeee
eeWBe
eeWBe
eeWBW
AN
42B7.
eeeee pro open shape seen 1039 times, reply 1,1 played 36%
eeeee
eeWeB
eWeee
eeeeE
AN
11B6.
eeeee pro open shape seen 1037 times, reply 3,5 played 95%
eeeee
eeWee
eWBWe
eeeBE
AN
35B7.
eeeee pro open shape seen 1035 times, reply 4,2 played 29%
eeeee
eeWBe
eeWee
eeeeW
AN
42B5:32B5:41B5.
eeeee pro open shape seen 1024 times, reply 2,4 played 99%
eeeee
eeWBe
eeBWe
BBWeE
AN
24B7.
eeeee pro open shape seen 1022 times, reply 5,2 played 34%
eeeee
eeWee
eeeeB
eeWeB
AN
52B6:24B5.
eeeee pro open shape seen 1017 times, reply 2,2 played 43%
eeeee
eBWWe
eWeee
eeeeE
AN
22B6:13B5:14B5.
eeeee pro open shape seen 1015 times, reply 3,2 played 96%
eeeBe
eBWee
eeWee
eeeeE
AN
32B7.
eeeee pro open shape seen 1014 times, reply 4,3 played 37%
eeeee
eWWeB
eeBee
eeeeE
AN
43B6:24B5:44B5.
eeeee pro open shape seen 1002 times, reply 4,4 played 84%
eeeee
eeWBe
eWeee
eeWeE
AN
44B7.
eeeee pro open shape seen 999 times, reply 4,3 played 83%
eeeBe
eeWee
eWeBe
eeeeE
AN
43B7.
eeeee pro open shape seen 998 times, reply 2,3 played 76%
eeeee
eeWWe
eWBee
eeBeE
AN
23B7.
eeeee pro open shape seen 998 times, reply 3,4 played 70%
eeeeW
eeWee
eBeBe
eeeeE
AN
34B7.
eeeee pro open shape seen 987 times, reply 5,1 played 29%
eeeee
eeWeB
eeeee
eeWeW
AN
51B5.
eeeee pro open shape seen 983 times, reply 1,4 played 28%
eeeee
eBWeW
eWeee
eeeeE
AN
14B5:22B5:13B5:32B5.
eeeee pro open shape seen 952 times, reply 3,2 played 50%
eeeee
eeWBe
Beeee
eeeWE
AN
32B7:34B6.
eeeee pro open shape seen 942 times, reply 3,4 played 82%
eeeee
eeWBe
eBeee
eeeWE
AN
34B7.
eeeee pro open shape seen 939 times, reply 5,5 played 26%
eeeee
eeWeB
Weeee
eeeeE
AN
55B5.
eeeee pro open shape seen 939 times, reply 2,3 played 71%
eeeee
eeWeW
eeBeW
eeeeE
AN
23B7:24B5.
eeeee pro open shape seen 938 times, reply 4,1 played 54%
eeeee
eeWBB
eeWWe
eeeeE
AN
41B7:32B5.
eeeee pro open shape seen 932 times, reply 2,4 played 61%
eeeee
eeWeW
eeBWe
eeeBW
AN
24B7:23B5.
eeeee pro open shape seen 920 times, reply 2,3 played 57%
eeeee
eeWee
eeBeW
eeeeW
AN
23B7:24B5.
eeeee pro edge shape seen 918 times, reply 3,2 played 93%
eeeee
eWBee
eWBee
eeWBE
EN
32B7.
eeeee pro open shape seen 916 times, reply 2,4 played 93%
eeeee
eeWBe
eeBWe
eeWeE
AN
24B7.
eeeee pro open shape seen 914 times, reply 2,1 played 48%
eeeee
eBWeW
eeWee
eeeeE
AN
21B6:22B6.
eeeee pro corner shape seen 913 times, reply 3,2 played 94%
eWeee
eeWBe
eWBBe
eeeeE
CN
32B7.
eeeee pro open shape seen 903 times, reply 2,5 played 91%
eeeee
eeWee
eBWBe
WeBWW
AN
25B7.
eeeee pro open shape seen 889 times, reply 4,2 played 53%
eeeee
eeWBe
eWeWe
eeeeE
AN
42B7:54B5:45B5.
eeeee pro open shape seen 888 times, reply 2,4 played 80%
eeeee
eeWee
eeBWe
eBWWE
AN
24B7:15B5.
eeeee pro open shape seen 888 times, reply 3,2 played 48%
eeeee
eeWBB
eeWWW
eeeeE
AN
32B6:41B6.
eeeee pro edge shape seen 888 times, reply 3,4 played 100%
eeWWe
eWBWe
eBeBe
eeeeE
EN
34B7.
eeeee pro open shape seen 879 times, reply 3,4 played 53%
eeeee
eeWBe
BeeWe
eeeeE
AN
34B7:42B5.
eeeee pro open shape seen 878 times, reply 4,3 played 27%
eeeee
eeWee
eeeee
eeBBE
AN
43B5.
eeeee pro open shape seen 878 times, reply 3,4 played 81%
eeeee
eeWee
eeeBe
eeeeB
AN
34B7.
eeeee pro edge shape seen 876 times, reply 3,5 played 62%
eeBee
eWWBB
eeBWW
eeeeE
EN
35B7:52B5.
eeeee pro open shape seen 872 times, reply 2,4 played 96%
eeeee
eeWBB
eeBWW
eeWeE
AN
24B7.
eeeee pro open shape seen 870 times, reply 2,3 played 81%
eeeee
eeWee
eBWeW
eeBWE
AN
23B7.
eeeee pro open shape seen 865 times, reply 5,4 played 61%
eeeee
eeWee
eeWBe
eBBWE
AN
54B7:43B5.
eeeee pro open shape seen 865 times, reply 4,2 played 61%
eeeee
eeWBe
eeeWe
eWeeE
AN
42B7.
eeeee pro edge shape seen 864 times, reply 3,3 played 39%
eeeee
eWeBe
eeeee
eeeeE
EN
33B6:32B5.
eeeee pro open shape seen 845 times, reply 3,2 played 60%
eeeee
eBWeW
eeeee
eeeeE
AN
32B7:22B6.
eeeee pro open shape seen 844 times, reply 2,4 played 85%
eeeee
eeWee
eeBWe
eeWBW
AN
24B7.
eeeee pro open shape seen 841 times, reply 5,3 played 30%
eeeee
eeWee
eeeee
eeWBB
AN
53B6:52B5.
eeeee pro open shape seen 834 times, reply 3,4 played 67%
eeeee
eeWee
eBeBe
eeBWW
AN
34B7:23B5.
eeeee pro edge shape seen 834 times, reply 2,4 played 37%
eeeee
eWeee
eeeBe
eeeeE
EN
24B6:34B5:33B5.
eeeee pro open shape seen 827 times, reply 4,3 played 56%
eeeee
eeWee
eeeBe
eWWBE
AN
43B7.
eeeee pro open shape seen 825 times, reply 3,2 played 74%
eeeee
eeWBe
eeeee
BeWeE
AN
32B7:44B5.
eeeee pro open shape seen 822 times, reply 2,4 played 71%
eeeee
eeWee
eeBWe
WeeeE
AN
24B7.
eeeee pro open shape seen 822 times, reply 2,3 played 71%
eeeee
eeWee
eeBWW
eeBWB
AN
23B7.
eeeee pro open shape seen 822 times, reply 3,2 played 93%
eeeee
eBWBe
eeeWW
eeeeE
AN
32B7.
eeeee pro edge shape seen 818 times, reply 2,2 played 97%
eeeee
eWBBe
eeWWW
eeeeE
EN
22B7.
eeeee pro corner shape seen 811 times, reply 5,2 played 42%
eWeee
eBWWW
eeBBB
eeeeE
CN
52B6:24B5:25B5.
eeeee pro open shape seen 809 times, reply 3,2 played 48%
eeeee
eeWBB
eeWeW
eeeeE
AN
32B6:44B6.
eeeee pro open shape seen 802 times, reply 3,5 played 98%
eeeee
eeWee
eWBWe
eeeBB
AN
35B7.
eeeee pro edge shape seen 802 times, reply 3,2 played 35%
eeeee
eWBee
eeeeB
eeeeE
EN
32B6:22B5:24B5:34B5.
eeeee pro edge shape seen 802 times, reply 2,2 played 97%
eeeee
eWBBe
eeWee
eeeWE
EN
22B7.
eeeee pro open shape seen 797 times, reply 4,2 played 43%
eeeee
eeWee
eeWBB
eBBWW
AN
42B6:52B5.
eeeee pro edge shape seen 791 times, reply 2,2 played 36%
eeeee
eWBee
eeWee
eeeeE
EN
22B6:32B5:24B5.
eeeee pro open shape seen 787 times, reply 2,4 played 52%
eeeee
eWWWe
eeBBe
eeeeE
AN
24B7:54B5.
eeeee pro open shape seen 780 times, reply 4,3 played 64%
eeeee
eeWee
eeWBe
WWBBE
AN
43B7:52B5.
eeeee pro open shape seen 779 times, reply 1,1 played 38%
eeeee
BeWeW
eeeee
eeeeE
AN
11B6.
eeeee pro open shape seen 761 times, reply 5,4 played 53%
eeeee
eeWee
eeWBe
eeBWE
AN
54B7:43B5:55B5.
eeeee pro open shape seen 760 times, reply 2,5 played 43%
eeeee
eeWeW
eWBee
eeeeE
AN
25B6:44B5:23B5.
eeeee pro open shape seen 750 times, reply 3,4 played 77%
eeeee
eeWee
eBeBe
eeBWE
AN
34B7.
eeeee pro open shape seen 748 times, reply 2,3 played 89%
eeeee
eeWee
eeBWW
eeBeB
AN
23B7.
eeeee pro open shape seen 747 times, reply 2,4 played 62%
eeeee
eBWWe
eeeBW
eeeBE
AN
24B7:25B5.
eeeee pro open shape seen 741 times, reply 2,3 played 33%
eeeee
eeWee
eeBee
eeeeW
AN
23B6:44B5:43B5.
eeeee pro open shape seen 739 times, reply 5,3 played 81%
eeeBe
eeWWe
eeWBB
WeeWB
AN
53B7:35B5.
eeeee pro open shape seen 737 times, reply 4,3 played 83%
eeeBe
WeWee
eeeBe
eeeeE
AN
43B7.
eeeee pro open shape seen 721 times, reply 5,2 played 44%
eeeee
eeWee
eeWBB
eeeeE
AN
52B6:42B5.
eeeee pro open shape seen 719 times, reply 2,4 played 72%
eeeee
eeWee
eeBWW
eeWBW
AN
24B7:25B5.
eeeee pro open shape seen 719 times, reply 3,4 played 60%
eeeee
eeWBe
Beeee
eeWeE
AN
34B7:32B5.
eeeee pro edge shape seen 718 times, reply 5,3 played 45%
eeWee
eWBWe
eeeBe
eeBeE
EN
53B6:24B6.
eeeee pro open shape seen 717 times, reply 3,4 played 61%
eeeee
eeWBe
eBeee
eeeeE
AN
34B7:32B5.
eeeee pro open shape seen 715 times, reply 3,5 played 41%
eeeee
eeWee
eeWBe
eeeeB
AN
35B6:43B6.
eeeee pro edge shape seen 714 times, reply 3,5 played 93%
eeeee
eWWee
eWBBe
eBeeE
EN
35B7.
eeeee pro open shape seen 711 times, reply 4,3 played 34%
eeeee
eeWee
eWBeB
eeeeE
AN
43B6:25B5:35B5.
eeeee pro open shape seen 711 times, reply 3,4 played 42%
eeeee
eeWWe
eBeBB
eeeeE
AN
34B6:23B6.
eeeee pro open shape seen 710 times, reply 4,3 played 40%
eeeee
eeWee
eeWBe
WWBWE
AN
43B6:54B6:55B5.
eeeee pro open shape seen 708 times, reply 3,4 played 48%
eeeee
eeWee
eeeeB
eBeeE
AN
34B6:44B5.
eeeee pro open shape seen 703 times, reply 3,4 played 34%
eeeee
eeWBe
Weeee
eeeeE
AN
34B6:32B6:44B5.
eeeee pro open shape seen 702 times, reply 2,3 played 72%
eeeeB
eeWee
eBeWe
eeeeE
AN
23B7.
eeeee pro open shape seen 694 times, reply 2,3 played 48%
eeeee
eeWee
eeBWe
WeBeE
AN
23B6:45B5.
eeeee pro open shape seen 690 times, reply 2,4 played 90%
eeeee
eeWee
eeBWW
eeWBE
AN
24B7.
eeeee pro open shape seen 688 times, reply 4,3 played 31%
eeeee
eeWee
eeeeB
eeWWB
AN
43B6:52B5.
eeeee pro open shape seen 683 times, reply 2,4 played 90%
eeeee
eeWee
eeBWe
eWBWE
AN
24B7.
eeeee pro open shape seen 682 times, reply 4,3 played 42%
eeeee
eeWee
eeBWe
eeBWB
AN
43B6:23B5.
eeeee pro open shape seen 681 times, reply 3,4 played 81%
eeeee
eBWWe
eeeBB
eeeeE
AN
34B7.
eeeee pro edge shape seen 679 times, reply 2,2 played 98%
eeeBe
eWBee
eeWWe
eeeeE
EN
22B7.
eeeee pro open shape seen 678 times, reply 4,3 played 50%
eeeee
eeWee
eeeBe
eWBeE
AN
43B7:34B5.
eeeee pro open shape seen 675 times, reply 1,2 played 40%
eeeBe
eeWee
eBeWe
eeeeE
AN
12B6:13B5.
eeeee pro edge shape seen 657 times, reply 2,5 played 66%
eeeee
eWeee
eBWWe
eeBBW
EN
25B7:33B5.
eeeee pro edge shape seen 654 times, reply 1,5 played 99%
eeBWe
eWBWe
eBWWe
eWBeE
EN
15B7.
eeeee pro open shape seen 652 times, reply 2,4 played 37%
eeeee
eeWee
eeBWe
WeBWE
AN
24B6:23B6.
eeeee pro open shape seen 649 times, reply 4,2 played 47%
eeeee
eeWBe
eeBWB
eeeWW
AN
42B6:32B5.
eeeee pro edge shape seen 647 times, reply 2,2 played 82%
eeeee
eWBBe
eeWee
eeeeE
EN
22B7.
eeeee pro open shape seen 643 times, reply 2,3 played 30%
eeeee
eeWee
eeBWe
eeBBW
AN
23B6:43B5:15B5.
eeeee pro open shape seen 637 times, reply 2,4 played 53%
eeeee
eeWeW
eeBWe
eeeBE
AN
24B7:23B5.
eeeee pro open shape seen 633 times, reply 4,5 played 71%
eeeee
eeWBe
WeBWe
eeeeE
AN
45B7.
eeeee pro open shape seen 630 times, reply 3,2 played 86%
eeeee
eeWBB
WeeWW
eeeeE
AN
32B7.
eeeee pro edge shape seen 628 times, reply 3,2 played 70%
eeeee
eWBee
eWBee
eWBeE
EN
32B7:22B5.
eeeee pro open shape seen 624 times, reply 4,2 played 85%
eeeee
eeWBe
eeWWB
eeeeB
AN
42B7.
eeeee pro edge shape seen 624 times, reply 2,5 played 98%
eeBee
eWeee
eBWWe
eeBeE
EN
25B7.
eeeee pro open shape seen 620 times, reply 1,5 played 19%
eeeee
eeWee
eeeeW
eeBBW
AN
15B5:23B5.
eeeee pro open shape seen 615 times, reply 3,4 played 30%
eeeee
eeWee
eeeBe
eeWeE
AN
34B6:43B5:52B5.
eeeee pro open shape seen 608 times, reply 2,3 played 44%
eeeee
eeWeW
eeBeB
eeeeE
AN
23B6:43B5.
eeeee pro open shape seen 607 times, reply 3,4 played 50%
eeeee
eBWeB
BWeee
eeeeE
AN
34B7:22B5.
eeeee pro open shape seen 605 times, reply 3,2 played 60%
eeeee
eeWBe
eeWBe
eeBWW
AN
32B7:42B6.
eeeee pro open shape seen 603 times, reply 2,3 played 77%
eeeee
eeWee
eeBeW
eeeBW
AN
23B7.
eeeee pro open shape seen 598 times, reply 4,5 played 66%
eeeeB
eeWee
eBWeW
eeBeE
AN
45B7.
eeeee pro open shape seen 596 times, reply 2,3 played 34%
eeeee
eeWeW
Beeee
eeeeE
AN
23B6:22B5.
eeeee pro open shape seen 595 times, reply 3,2 played 65%
eeeee
eBWBB
eeeWW
eeeeE
AN
32B7:34B6.
eeeee pro edge shape seen 595 times, reply 3,2 played 97%
eeeee
eWBWe
eeWBe
eeeeE
EN
32B7.
eeeee pro open shape seen 593 times, reply 2,3 played 73%
eeeee
eeWee
eeBeW
eeeBB
AN
23B7.
eeeee pro open shape seen 591 times, reply 3,5 played 96%
eeeee
eeWBe
eWBWe
eeeeE
AN
35B7.
eeeee pro open shape seen 590 times, reply 2,4 played 66%
eeeee
eeWWe
WeBee
eeeeE
AN
24B7:44B5.
eeeee pro open shape seen 587 times, reply 4,3 played 39%
eeeee
eeWee
eWBeW
eeBeE
AN
43B6:23B6:25B5.
eeeee pro open shape seen 587 times, reply 2,3 played 29%
eeeee
eeWBe
eeBWe
BeeeE
AN
23B5:45B5:24B5.
eeeee pro open shape seen 581 times, reply 4,3 played 40%
eeeee
eeWeB
eeBee
eeeeE
AN
43B6:44B5.
eeeee pro open shape seen 580 times, reply 2,3 played 83%
eeeee
eeWee
eeBWW
eeBBB
AN
23B7.
eeeee pro open shape seen 579 times, reply 4,2 played 69%
eeeee
eeWBe
eeWee
eeWBB
AN
42B7.
eeeee pro open shape seen 579 times, reply 4,2 played 78%
eeeee
eeWBe
eeWWB
eeWBB
AN
42B7.
eeeee pro open shape seen 576 times, reply 3,4 played 85%
eeeee
eeWee
eBeBB
eeBWW
AN
34B7.
eeeee pro open shape seen 575 times, reply 2,4 played 33%
eeeee
eeWee
eeBWe
BeeeE
AN
24B6:45B6.
eeeee pro open shape seen 571 times, reply 4,2 played 92%
eeeee
eeWBW
eBeWB
eeeeW
AN
42B7.
eeeee pro edge shape seen 569 times, reply 2,2 played 28%
eeeee
eWBeB
eeWee
eeeWE
EN
22B5:32B5:43B5.
eeeee pro open shape seen 560 times, reply 4,5 played 66%
eeeee
eeWee
eeBWe
eBWeW
AN
45B7:24B6.
eeeee pro open shape seen 559 times, reply 2,3 played 67%
eeeee
eeWee
eeBWe
eeBeW
AN
23B7:43B5.
eeeee pro open shape seen 557 times, reply 2,4 played 57%
eeeee
eeWee
eeeWe
eeWBE
AN
24B7:54B5.
eeeee pro open shape seen 557 times, reply 3,2 played 26%
eeeee
eeWBe
eeWeW
eeeeE
AN
32B5:42B5:44B5:53B5.
eeeee pro open shape seen 550 times, reply 5,5 played 64%
eeeeB
eeWee
eeeWe
eBeeE
AN
55B7.
eeeee pro open shape seen 548 times, reply 5,4 played 79%
eeeee
eBWeB
BWeWe
eWeeE
AN
54B7:13B5.
eeeee pro open shape seen 544 times, reply 2,5 played 42%
eeeee
eeWWe
eWBee
eeeeE
AN
25B6:14B6.
eeeee pro edge shape seen 543 times, reply 2,2 played 88%
eeeee
eWBBe
eeWWe
eeeeE
EN
22B7.
eeeee pro edge shape seen 543 times, reply 5,2 played 54%
eeeBe
eWWBW
eeBWe
eeBWE
EN
52B7:32B6.
eeeee pro corner shape seen 542 times, reply 2,4 played 36%
eWeee
eBWWe
eeBBB
eeeeE
CN
24B6:52B6:25B5.
eeeee pro edge shape seen 539 times, reply 2,2 played 55%
eeeee
eWBee
eWeBe
eeeeE
EN
22B7:32B5:31B5.
eeeee pro open shape seen 538 times, reply 4,5 played 43%
eeeee
eeWWe
eeWBe
eeBeE
AN
45B6:55B6.
eeeee pro edge shape seen 534 times, reply 2,2 played 94%
eeeee
eWBBe
eeWWB
eeeeW
EN
22B7.
eeeee pro edge shape seen 531 times, reply 3,2 played 87%
eeeee
eWeBe
eeeee
eeWeW
EN
32B7.
eeeee pro open shape seen 529 times, reply 4,2 played 41%
eeeee
eeWBe
eeeWB
eBeWE
AN
42B6:34B5.
eeeee pro open shape seen 527 times, reply 4,3 played 70%
eeeBe
eeWee
WeeBe
eeeeE
AN
43B7.
eeeee pro open shape seen 526 times, reply 3,2 played 63%
eeeee
eBWeB
eeWee
eeeeB
AN
32B7:24B5.
eeeBe pro edge shape seen 526 times, reply 2,2 played 62%
eeeee
eWBee
eeeee
eeWeE
EN
22B7:32B5.
eeeee pro open shape seen 522 times, reply 4,2 played 88%
eeeee
eBWBW
eeeWB
eeeeE
AN
42B7.
eeeee pro open shape seen 517 times, reply 3,2 played 68%
eeeee
eeWBe
eeeee
WeWeE
AN
32B7:44B5.
eeeee pro edge shape seen 516 times, reply 4,4 played 63%
eeeee
eWeee
eBWee
eWBWE
EN
44B7:15B6.
eeeee pro edge shape seen 516 times, reply 2,2 played 87%
eeeBe
eWBee
eeWee
eeeeE
EN
22B7.
eeeee pro open shape seen 513 times, reply 5,1 played 26%
eeeee
eeWeB
eeeeB
eeWeB
AN
51B5:24B5:52B5.
eeeee pro open shape seen 512 times, reply 3,2 played 56%
eeeee
eeWBe
eeWBe
eeBWB
AN
32B7:42B6.
eeeee pro open shape seen 512 times, reply 2,2 played 64%
eeeee
eBWeW
eBWee
eeeeE
AN
22B7.
eeeee pro open shape seen 507 times, reply 5,2 played 86%
eeeee
eeWBe
WeWWB
eeeeE
AN
52B7.
eeeee pro open shape seen 506 times, reply 4,3 played 73%
eeeee
eeWee
eeWBe
WeWBE
AN
43B7:52B5.
eeeee pro open shape seen 505 times, reply 4,2 played 75%
eeeee
eeWBe
eeWWB
eeeeW
AN
42B7.
eeeee pro open shape seen 501 times, reply 2,4 played 92%
eeeee
eeWBB
eeBWW
eBWeE
AN
24B7.
eeeee pro open shape seen 500 times, reply 5,2 played 24%
eeeee
eeWee
eeWBB
eBBWE
AN
52B5:42B5:14B5.
eeeee pro edge shape seen 499 times, reply 2,5 played 83%
eeeee
eWeee
eBWWe
eeBeE
EN
25B7.
eeeee pro open shape seen 491 times, reply 4,2 played 72%
eeeee
eeWBe
eeWWB
eeWBE
AN
42B7.
eeeee pro open shape seen 487 times, reply 2,3 played 47%
eeeee
eeWBe
eeBWW
eeBBW
AN
23B6:42B5.
eeeee pro open shape seen 486 times, reply 1,3 played 21%
eeeee
eeWee
eeeee
eeeeW
AN
13B5:35B5.
eeeee pro open shape seen 481 times, reply 3,4 played 83%
eeeeW
eeWee
BeeBe
eeeeE
AN
34B7.
eeeee pro open shape seen 480 times, reply 4,2 played 48%
eeeee
eeWBW
eBeWB
eeeeE
AN
42B6:52B5.
eeeee pro open shape seen 477 times, reply 2,3 played 48%
eeeee
eeWee
eBWeW
eeBeW
AN
23B6:25B5.
eeeee pro open shape seen 477 times, reply 4,2 played 45%
eeeee
eeWBe
eeeWe
WeeeE
AN
42B6:32B5.
eeeee pro open shape seen 477 times, reply 4,2 played 63%
eeeee
eeWBe
eeWBe
BeWBE
AN
42B7:32B5.
eeeee pro open shape seen 476 times, reply 2,3 played 57%
eeeee
eeWee
eeBWe
eBeeE
AN
23B7:45B5:43B5.
eeeee pro open shape seen 476 times, reply 2,3 played 94%
eeeee
eeWeW
eeBWe
eeBeE
AN
23B7.
eeeee pro open shape seen 476 times, reply 2,5 played 87%
eeeee
eeWWW
eWBBe
eeeeE
AN
25B7.
eeeee pro open shape seen 473 times, reply 1,5 played 34%
eeeee
eeWWW
eBWBB
eeBeE
AN
15B6:25B5.
eeeee pro open shape seen 471 times, reply 3,2 played 88%
eeeBB
eBWeW
eeWee
eeeeE
AN
32B7.
eeeee pro open shape seen 470 times, reply 4,3 played 63%
eeeee
eeWee
eeWBe
BeWBE
AN
43B7:52B5.
eeeee pro open shape seen 470 times, reply 2,4 played 94%
eeeee
eeWBe
eeBWe
eWBWE
AN
24B7.
eeeee pro edge shape seen 469 times, reply 2,4 played 31%
eeBee
eWWBe
eeBWW
eeeeE
EN
24B6:35B5:22B5:53B5.
eeeee pro open shape seen 467 times, reply 4,4 played 42%
eeeee
eeWee
eeBeW
eeeeB
AN
44B6:23B6.
eeeee pro open shape seen 464 times, reply 3,2 played 30%
eeeee
eeWBB
eeWeW
eeeeW
AN
32B6:41B5:51B5.
eeeee pro open shape seen 464 times, reply 3,4 played 62%
eeeee
BeWeB
eeeeB
eeeeE
AN
34B7.
eeeee pro open shape seen 462 times, reply 3,2 played 64%
eeeee
eeWBe
eeWBe
eeeWW
AN
32B7:42B5.
eeeee pro open shape seen 461 times, reply 2,3 played 77%
eeeee
eeWeW
eeBeW
eeeeW
AN
23B7.
eeeee pro open shape seen 460 times, reply 5,2 played 29%
eeeee
eeWee
eeeeB
eWeeE
AN
52B5:42B5.
eeeee pro open shape seen 460 times, reply 3,5 played 22%
eeeee
eeWee
eeeeB
BeeeE
AN
35B5:45B5.
eeeee pro open shape seen 459 times, reply 1,4 played 18%
eeeee
eeWee
eeeeW
eeBeW
AN
14B5:23B5:15B5.
eeeee pro open shape seen 459 times, reply 4,2 played 55%
eeeee
eeWBe
eWeee
eWBBE
AN
42B7.
eeeee pro open shape seen 457 times, reply 2,5 played 81%
eeeee
eeWee
eeWBe
eeBeB
AN
25B7.
eeeee pro open shape seen 455 times, reply 4,3 played 65%
eeeBe
eeWee
eeeBe
WeeeE
AN
43B7.
eeeee pro open shape seen 454 times, reply 4,3 played 60%
eeeBe
eeWee
BeeBe
eeeeE
AN
43B7:34B6.
eeeee pro edge shape seen 454 times, reply 2,4 played 59%
eeeWe
eWeee
eeBee
eeeeE
EN
24B7.
eeeee pro open shape seen 452 times, reply 3,4 played 51%
eeeee
eeWeW
eBeBB
eeeeE
AN
34B7:43B6.
eeeee pro open shape seen 448 times, reply 4,3 played 79%
eeeee
eeWee
eeWBe
BBWBE
AN
43B7.
eeeee pro edge shape seen 448 times, reply 2,2 played 47%
eeeee
eWBee
eeeee
eeWeE
EN
22B6:24B6.
eeeee pro open shape seen 446 times, reply 3,5 played 46%
eeeee
eeWee
eeBWW
eeeeB
AN
35B6:24B6.
eeeee pro edge shape seen 446 times, reply 3,2 played 98%
eeeee
eWBWe
eeWBe
eeWBE
EN
32B7.
eeeee pro open shape seen 445 times, reply 5,4 played 54%
eeeee
eeWee
eeBWe
eWWBB
AN
54B7:24B6.
eeeee pro open shape seen 445 times, reply 3,5 played 38%
eeeee
eeWee
eeWBB
eeeWE
AN
35B6:52B5:42B5.
eeeee pro edge shape seen 444 times, reply 2,2 played 95%
eeeBe
eWBee
eeWeW
eeeeE
EN
22B7.
eeeee pro open shape seen 441 times, reply 5,3 played 48%
eeeee
eeWee
eeeee
eWeeB
AN
53B6.
eeeee pro open shape seen 441 times, reply 2,3 played 52%
eeeee
eeWee
eBWBB
eeBWE
AN
23B7:25B6.
eeeee pro open shape seen 441 times, reply 1,3 played 28%
eeeee
eeWBe
eeBWe
BeBWE
AN
13B5:42B5:53B5:23B5.
eeeee pro open shape seen 440 times, reply 3,2 played 58%
eeeee
eeWBe
eeWBe
eeBWE
AN
32B7.
eeeee pro open shape seen 440 times, reply 3,2 played 99%
eeeee
eBWBB
eBWWW
eeeeE
AN
32B7.
eeeee pro open shape seen 439 times, reply 4,3 played 61%
eeeee
eeWee
eeWBe
WeeBE
AN
43B7:35B5.
eeeee pro open shape seen 439 times, reply 2,3 played 44%
eeeee
eeWee
eBWBB
eeBWW
AN
23B6:42B5.
eeeee pro open shape seen 438 times, reply 2,3 played 42%
eeeee
eeWBe
eeBWe
eBeWE
AN
23B6:42B5:53B5:32B5.
eeeee pro open shape seen 436 times, reply 2,3 played 30%
eeeee
eeWee
eWBeB
eBeeE
AN
23B6:35B5:44B5.
eeeee pro open shape seen 435 times, reply 4,2 played 57%
eeeee
eeWBe
eeWBe
BeWeE
AN
42B7:32B5.
eeeee pro edge shape seen 434 times, reply 2,2 played 82%
eeeBB
eWBeW
eeWee
eeeeE
EN
22B7.
eeeee pro open shape seen 433 times, reply 3,4 played 44%
eeeee
eeWee
BeeeB
eeeeE
AN
34B6:13B5.
eeeee pro open shape seen 432 times, reply 3,4 played 98%
eeeWe
eBWBe
eeeee
eeWeE
AN
34B7.
eeeee pro open shape seen 431 times, reply 2,3 played 44%
eeeee
eeWBB
eeBWe
eeBWE
AN
23B6:14B5.
eeeee pro open shape seen 430 times, reply 5,3 played 99%
eeeWe
eBWBe
eeeWB
eeeeE
AN
53B7.
eeeee pro open shape seen 428 times, reply 3,2 played 68%
eeeBe
eeWee
eeeee
BeeeE
AN
32B7:13B5.
eeeee pro edge shape seen 426 times, reply 2,5 played 66%
eeeee
eWeee
eBWWe
eeBWE
EN
25B7:15B5.
eeeee pro open shape seen 425 times, reply 4,4 played 52%
eeeee
eeWBB
BeWeW
eeeeE
AN
44B7:32B5.
eeeee pro open shape seen 420 times, reply 4,3 played 26%
eeeee
eBWeW
eWBee
eeeeE
AN
43B5:14B5:35B5.
eeeee pro edge shape seen 420 times, reply 4,1 played 43%
eeeee
eWeee
eeeBB
eeWWE
EN
41B6:55B6.
eeeee pro open shape seen 419 times, reply 2,4 played 23%
eeeee
eeWee
eeeee
eBWWB
AN
24B5:43B5:23B5.
eeeee pro edge shape seen 419 times, reply 2,2 played 93%
eeeee
eWBBB
eeWWe
eeeeE
EN
22B7.
eeeee pro edge shape seen 418 times, reply 2,4 played 67%
eeBee
eWWBe
eeBWe
eeBWE
EN
24B7:22B5.
eeeee pro open shape seen 417 times, reply 3,5 played 59%
eeeee
eeWBe
eeWBe
eeeBE
AN
35B7:32B5.
eeeee pro open shape seen 416 times, reply 3,2 played 48%
eeeee
eeWBB
eeWBW
eeeWE
AN
32B6:35B5:55B5.
eeeee pro open shape seen 415 times, reply 3,4 played 56%
eeeee
eeWBe
eBeWB
eeeWE
AN
34B7:42B5.
eeeee pro open shape seen 414 times, reply 3,4 played 27%
eeeee
eeWBe
eeeee
WeeeE
AN
34B5:32B5:44B5:42B5.
eeeee pro open shape seen 413 times, reply 2,3 played 90%
eeeee
eeWee
eeBWW
eeBBE
AN
23B7.
eeeee pro open shape seen 413 times, reply 5,4 played 43%
eeeee
eeWee
eeWBe
eWBWE
AN
54B6:43B5:55B5.
eeeee pro open shape seen 413 times, reply 2,2 played 76%
eeBeB
eBWee
eBWee
eWWeE
AN
22B7.
eeeee pro open shape seen 411 times, reply 2,3 played 37%
eeeee
eeWee
eWBWe
eeBWE
AN
23B6:25B6:43B5.
eeeee pro open shape seen 410 times, reply 4,3 played 63%
eeeee
eeWee
eeWBe
WeeeE
AN
43B7.
eeeee pro open shape seen 409 times, reply 2,4 played 93%
eeeee
eeWBe
eeBWW
eeWBB
AN
24B7.
eeeee pro edge shape seen 409 times, reply 3,2 played 42%
eeeee
eWBee
eeeee
eeWBE
EN
32B6:22B6.
eeeee pro open shape seen 408 times, reply 3,2 played 86%
eeeee
BBWeW
WWeee
eeeeE
AN
32B7.
eeeee pro open shape seen 403 times, reply 2,5 played 45%
eeBee
eWWWe
eeeee
eeeBE
AN
25B6.
eeeee pro edge shape seen 403 times, reply 2,4 played 99%
eeBBB
eWWWB
eeBBW
eeeeE
EN
24B7.
eeeee pro open shape seen 402 times, reply 2,3 played 59%
eeeee
eeWee
eeBWe
BeBWE
AN
23B7.
eeeee pro open shape seen 398 times, reply 3,4 played 55%
eeeee
eeWee
eeeBe
WWeeE
AN
34B7:43B6.
eeeee pro open shape seen 397 times, reply 2,4 played 81%
eeeee
eeWee
eeBWW
BeeBB
AN
24B7.
eeeee pro open shape seen 397 times, reply 5,4 played 64%
eeeee
eWWBB
eeeWe
eeeeE
AN
54B7.
eeeee pro open shape seen 396 times, reply 5,2 played 36%
eeeee
eeWee
eeeBe
eWeeB
AN
52B6:43B5.
eeeee pro open shape seen 396 times, reply 2,3 played 46%
eeeeB
eeWee
eBeee
eeeeE
AN
23B6:34B5.
eeeee pro open shape seen 395 times, reply 3,2 played 44%
eeeee
eeWBe
eeeee
BeeWE
AN
32B6:42B5:34B5.
eeeee pro open shape seen 393 times, reply 4,2 played 45%
eeeee
eeWee
eeWBB
eeBWW
AN
42B6:52B5:25B5.
eeeee pro open shape seen 392 times, reply 5,5 played 61%
eeeee
eeWeB
eeWee
eeeeE
AN
55B7:45B6.
eeeee pro open shape seen 388 times, reply 4,4 played 24%
eeeee
eeWee
eeeee
eBeeB
AN
44B5.
eeeee pro open shape seen 388 times, reply 4,3 played 27%
eeeee
eeWee
eWeeB
eeeeE
AN
43B5.
eeeee pro open shape seen 386 times, reply 5,4 played 33%
eeeee
eeWBB
eWeWe
eeeeE
AN
54B6:35B5.
eeeee pro edge shape seen 386 times, reply 4,4 played 80%
eeeee
eWeWe
eBWee
eeBeE
EN
44B7.
eeeee pro open shape seen 386 times, reply 2,4 played 41%
eeeee
eWWWe
eeBee
eeeBE
AN
24B6:15B5:54B5.
eeeee pro edge shape seen 386 times, reply 3,3 played 95%
eeBee
eWeee
eBWee
eeeeE
EN
33B7.
eeeee pro open shape seen 384 times, reply 5,4 played 83%
eeeee
eWWWB
WBeBe
eBeeE
AN
54B7.
eeeee pro edge shape seen 384 times, reply 4,2 played 45%
eeBee
eWWBe
eeBWe
eeeWE
EN
42B6:53B5.
eeeee pro open shape seen 382 times, reply 3,5 played 99%
eeeee
eeWWe
eBWBB
eeeWB
AN
35B7.
eeeee pro edge shape seen 379 times, reply 2,5 played 29%
eeeee
eWeBe
eeeee
eeeBE
EN
25B5.
eeeee pro open shape seen 377 times, reply 4,2 played 47%
eeeee
eeWBe
eeBWB
eeBWW
AN
42B6:23B5.
eeeee pro open shape seen 375 times, reply 3,4 played 20%
eeeee
eeWee
eBeeB
eeeWE
AN
34B5:23B5:53B5.
eeeee pro open shape seen 375 times, reply 4,2 played 45%
eeeee
eeWBe
eeeWB
eWeWB
AN
42B6:32B6.
eeeee pro open shape seen 374 times, reply 1,3 played 29%
eeeee
eeWee
eeeeW
eBeeE
AN
13B5:23B5.
eeeee pro open shape seen 374 times, reply 2,4 played 34%
eeeee
eeWee
eeBWe
eeeBB
AN
24B6:43B6.
eeeee pro open shape seen 373 times, reply 2,4 played 43%
eeeee
eeWee
eeBWe
eeeeB
AN
24B6.
eeeee pro open shape seen 373 times, reply 4,2 played 94%
eeeee
eeWBW
eWBWW
eeBBE
AN
42B7.
eeWee pro edge shape seen 373 times, reply 4,3 played 68%
eeeee
eWBee
eeWBe
eeWBE
EN
43B7:22B5.
eeeee pro open shape seen 372 times, reply 2,4 played 40%
eeeee
eeWee
eeeee
eBWeW
AN
24B6:34B5.
eeeee pro open shape seen 372 times, reply 3,2 played 100%
eeeee
BBWBB
eWWWW
eeeeE
AN
32B7.
eeeee pro open shape seen 370 times, reply 4,2 played 62%
eeeee
eeWBe
eWeWB
eeeWB
AN
42B7:53B5.
eeeee pro open shape seen 369 times, reply 5,4 played 53%
eeeee
eeWee
eeBWe
eWWBE
AN
54B7:24B6.
