eeeee pro open shape seen 33180 times, reply 3,1 played 17%
eeeee
eeWee
eeeee
eeeBE
AN
31B7:34B7:54B7.
eeeee pro open shape seen 32552 times, reply 2,3 played 30%
eeeee
eeWee
eeeee
eeBeE
AN
23B8:15B7.
eeeee pro open shape seen 30030 times, reply 3,5 played 32%
eeeee
eeWee
eeBWe
eeeeE
AN
35B8:24B8.
eeeee pro open shape seen 22777 times, reply 3,4 played 90%
eeeee
eeWee
eeeBe
eeeeE
AN
34B9.
eeeee pro open shape seen 19707 times, reply 2,3 played 73%
eeeee
eeWee
eeBeW
eeeeE
AN
23B9.
eeeee pro open shape seen 16787 times, reply 4,4 played 46%
eeeee
eeWBe
eeWee
eeeeE
AN
44B8:42B7.
eeeee pro open shape seen 12933 times, reply 2,3 played 69%
eeeee
eeWee
eeBee
eeeeE
AN
23B9:24B7.
eeeee pro open shape seen 12030 times, reply 2,3 played 80%
eeeee
eeWeW
eeBee
eeeeE
AN
23B9.
eeeee pro open shape seen 9868 times, reply 4,2 played 46%
eeeee
eeWBe
eeWBe
eeeeE
AN
42B8:32B7:31B7.
eeeee pro open shape seen 9534 times, reply 4,4 played 79%
eeeee
eeWBe
eWeee
eeeeE
AN
44B9.
eeeee pro open shape seen 9023 times, reply 4,3 played 54%
eeeee
eeWee
eeeBe
eWeeE
AN
43B9:34B7.
eeeee pro open shape seen 8870 times, reply 2,3 played 61%
eeeee
eeWee
eeBWe
eeBWE
AN
23B9:43B7.
eeeee pro open shape seen 8089 times, reply 4,3 played 56%
eeeee
eeWee
eeWBe
eeWBE
AN
43B9:52B7.
eeeee pro open shape seen 7726 times, reply 4,3 played 52%
eeeee
eeWee
eeWBe
eeeBE
AN
43B9:42B7.
eeeee pro open shape seen 6105 times, reply 5,2 played 37%
eeeee
eeWee
eeeeB
eeWeE
AN
52B8.
eeeee pro open shape seen 5984 times, reply 5,4 played 46%
eeeee
eeWWB
eWeBe
eeeeE
AN
54B8:52B7:55B7.
eeeee pro open shape seen 5781 times, reply 5,3 played 46%
eeeee
eeWee
eeeee
eeWeB
AN
53B8.
eeeee pro open shape seen 5406 times, reply 4,2 played 82%
eeeee
eeWBe
eeWee
eeeeB
AN
42B9.
eeeee pro open shape seen 5114 times, reply 4,2 played 62%
eeeee
eeWBe
eeWBe
eeWBE
AN
42B9:32B8.
eeeee pro open shape seen 4679 times, reply 5,1 played 66%
eeeee
eeWeB
eeWBe
eeeeE
AN
51B9.
eeeee pro open shape seen 4310 times, reply 2,4 played 43%
eeeee
eeWee
eeBWW
eeeBB
AN
24B8:23B8.
eeeee pro open shape seen 4114 times, reply 2,4 played 58%
eeeee
eBWeB
eeWee
eeeeE
AN
24B9:32B8.
eeeee pro open shape seen 4013 times, reply 3,4 played 60%
eeeee
eeWee
eBeBe
eeeeE
AN
34B9:23B7.
eeeee pro open shape seen 3844 times, reply 2,4 played 39%
eeeee
eeWee
eeBWe
eeeBW
AN
24B8:43B8.
eeeee pro open shape seen 3795 times, reply 4,5 played 40%
eeeee
eeWee
eBWeW
eeBeE
AN
45B8:55B7:23B7.
eeeee pro open shape seen 3621 times, reply 4,4 played 33%
eeeee
eeWee
eeeee
eeWBE
AN
44B8:34B8.
eeeee pro open shape seen 3588 times, reply 2,3 played 35%
eeeee
eeWee
eeeee
eBeWE
AN
23B8:13B7.
eeeee pro open shape seen 3573 times, reply 4,2 played 70%
eeeee
eeWBe
eeWBe
eeWeE
AN
42B9:32B7.
eeeee pro open shape seen 3563 times, reply 3,5 played 31%
eeeee
eeWee
eeeee
eeeeB
AN
35B8:25B7.
eeeee pro open shape seen 3510 times, reply 4,3 played 47%
eeeee
eeWee
eeeBe
eeBeE
AN
43B8:25B7.
eeeee pro open shape seen 3371 times, reply 1,5 played 24%
eeeee
eeWee
eeeeW
eeBeE
AN
15B7:14B7.
eeeee pro edge shape seen 3254 times, reply 4,3 played 76%
eeeee
eWBee
eeWeB
eeeeE
EN
43B9.
eeeee pro open shape seen 3241 times, reply 2,3 played 61%
eeeee
eeWeW
eeBee
eeeeB
AN
23B9:24B7.
eeeee pro open shape seen 2999 times, reply 4,2 played 60%
eeeee
eeWBe
eeWBe
eeeWB
AN
42B9:32B7.
eeeee pro open shape seen 2939 times, reply 4,3 played 32%
eeeee
eeWee
eeBWe
eeeBE
AN
43B8:54B7:24B7.
eeeee pro open shape seen 2893 times, reply 2,3 played 60%
eeeee
eeWee
eBeWe
eeeeE
AN
23B9.
eeeee pro open shape seen 2838 times, reply 2,4 played 60%
eeeee
eeWee
eeBWW
eeeBW
AN
24B9:23B7.
eeeee pro open shape seen 2820 times, reply 2,4 played 44%
eeeee
eeWee
eeBWW
eeeBE
AN
24B8:23B7.
eeeee pro open shape seen 2790 times, reply 3,4 played 47%
eeeee
eeWeB
Beeee
eeeeE
AN
34B8.
eeeee pro open shape seen 2763 times, reply 4,3 played 44%
eeeee
eeWee
eeWBe
eeeeE
AN
43B8:35B7:45B7.
eeeee pro open shape seen 2708 times, reply 4,3 played 31%
eeeee
eeWee
eBWBe
eeBWE
AN
43B8:23B7:55B7:25B7.
eeeee pro open shape seen 2669 times, reply 5,1 played 55%
eeeee
eeWeB
eeeee
eeWeB
AN
51B9.
eeeee pro open shape seen 2656 times, reply 4,2 played 63%
eeeee
eeWBe
eWeee
eeeBE
AN
42B9.
eeeee pro open shape seen 2641 times, reply 4,5 played 31%
eeeee
eeWBe
eeBWe
eeeeE
AN
45B8:24B8:23B7.
eeeee pro edge shape seen 2639 times, reply 2,2 played 59%
eeeee
eWBee
eeWBe
eeWBE
EN
22B9:32B8.
eeeee pro open shape seen 2607 times, reply 2,3 played 24%
eeeee
eeWBe
eeBWe
eeBWE
AN
23B7:42B7:32B7:53B7.
eeeee pro open shape seen 2583 times, reply 5,2 played 37%
eeeee
eeWee
eeeeB
BeWeE
AN
52B8:13B7.
eeeee pro edge shape seen 2580 times, reply 3,5 played 55%
eeeee
eWBee
eeWBe
eeeeE
EN
35B9:43B7.
eeeee pro open shape seen 2575 times, reply 3,4 played 66%
eeeee
eeWee
eBeeB
eeeeE
AN
34B9:23B7.
eeeee pro open shape seen 2563 times, reply 5,2 played 25%
eeeee
eeWee
eeeeB
eeeWE
AN
52B7:42B7:53B7.
eeeee pro open shape seen 2516 times, reply 2,4 played 66%
eeeee
eeWee
eeBWe
eeeeW
AN
24B9.
eeeee pro open shape seen 2392 times, reply 5,2 played 33%
eeeee
eeWee
eeeeB
eeeWB
AN
52B8:42B7.
eeeee pro open shape seen 2373 times, reply 2,4 played 33%
eeeee
eeWee
eeeee
eeWeE
AN
24B8.
eeeee pro open shape seen 2372 times, reply 2,5 played 48%
eeeee
eeWee
eeWBe
eeBeE
AN
25B8:45B7:43B7.
eeeee pro open shape seen 2330 times, reply 4,2 played 17%
eeeee
eeWee
eeeee
eeeWE
AN
42B7.
eeeee pro open shape seen 2308 times, reply 2,3 played 58%
eeeee
eeWee
eeBWe
eeBeE
AN
23B9:45B7:43B7.
eeeee pro open shape seen 2253 times, reply 4,3 played 81%
eeeee
eeWee
eeWBe
eWBeE
AN
43B9.
eeeee pro open shape seen 2245 times, reply 4,4 played 40%
eeeee
eeWee
eeeee
eeBeW
AN
44B8.
eeeee pro open shape seen 2203 times, reply 4,3 played 63%
eeeee
eeWee
eeWBe
WWBeE
AN
43B9:45B7.
eeeee pro open shape seen 2126 times, reply 2,3 played 54%
eeeee
eeWee
eBeeW
eeeeE
AN
23B9:34B8.
eeeee pro open shape seen 2116 times, reply 3,2 played 37%
eeeee
eeWBe
eeWBe
eeeWE
AN
32B8:42B7:55B7.
eeeee pro open shape seen 2066 times, reply 2,3 played 30%
eeeee
eeWee
eeeWe
eBeeE
AN
23B8:13B7.
eeeee pro open shape seen 2000 times, reply 3,4 played 93%
eeeee
eBWWW
eeeBB
eeeeE
AN
34B9.
eeeee pro open shape seen 1983 times, reply 2,5 played 82%
eeeee
eeWWe
eWBBe
eeeeE
AN
25B9.
eeeee pro open shape seen 1969 times, reply 3,4 played 94%
eeeee
eBWWe
eeeBe
eeeeE
AN
34B9.
eeeee pro open shape seen 1959 times, reply 3,4 played 74%
eeeee
eeWWe
eBeBe
eeeeE
AN
34B9:23B7.
eeeee pro open shape seen 1937 times, reply 3,4 played 65%
eeeee
eeWee
eeeee
eeBWE
AN
34B9:23B7.
eeeee pro open shape seen 1933 times, reply 3,4 played 88%
eeeee
eeWBe
eBeWe
eeeeE
AN
34B9.
eeeee pro open shape seen 1889 times, reply 4,3 played 51%
eeeee
eeWee
eeBee
eeeeB
AN
43B9:44B7.
eeeee pro open shape seen 1871 times, reply 2,4 played 99%
eeeee
eeWBe
eeBWe
eBWeE
AN
24B9.
eeeee pro open shape seen 1870 times, reply 4,2 played 30%
eeeee
eeWBe
eeBWW
eeBeE
AN
42B8:23B7.
eeeee pro open shape seen 1828 times, reply 2,3 played 54%
eeeee
eeWee
eBWBe
eeBWW
AN
23B9:15B7.
eeeee pro open shape seen 1819 times, reply 2,3 played 92%
eeeee
eeWeW
eeBee
eeeBE
AN
23B9.
eeeee pro open shape seen 1765 times, reply 2,5 played 96%
eeeee
eeWWW
eWBBB
eeeeE
AN
25B9.
eeeee pro open shape seen 1749 times, reply 2,3 played 58%
eeeee
eeWeW
eBeee
eeeeE
AN
23B9:45B7.
eeeee pro open shape seen 1742 times, reply 4,2 played 68%
eeeee
eeWBe
eeWBe
eeWWB
AN
42B9:32B7.
eeeee pro edge shape seen 1737 times, reply 2,4 played 99%
eeWWe
eWBBB
eeeee
eeWeE
EN
24B9.
eeeee pro open shape seen 1733 times, reply 2,3 played 66%
eeeee
eeWWe
eBeBW
eeeBE
AN
23B9:25B7.
eeeee pro edge shape seen 1713 times, reply 2,5 played 99%
eeBee
eWeee
eBWWW
eeBBE
EN
25B9.
eeeee pro open shape seen 1710 times, reply 2,5 played 36%
eeeee
eeWWe
eBWBe
eeBeE
AN
25B8:54B7:23B7:45B7.
eeeee pro open shape seen 1703 times, reply 4,2 played 44%
eeeee
eeWBe
eeWeB
eeeeE
AN
42B8:41B7:32B7.
eeeee pro open shape seen 1656 times, reply 4,3 played 71%
eeeee
eeWee
eeWBe
eWBBE
AN
43B9.
eeeee pro edge shape seen 1655 times, reply 4,4 played 61%
eeeee
eWBeB
eeWee
eeeeE
EN
44B9:32B7.
eeeee pro open shape seen 1631 times, reply 1,4 played 31%
eeeee
eBWWe
eWBee
eeeeE
AN
14B8:44B7:25B7.
eeeee pro open shape seen 1626 times, reply 3,2 played 22%
eeeee
eeWBe
eeBWe
eeeWE
AN
32B7:42B7:23B7.
eeeee pro open shape seen 1606 times, reply 2,4 played 59%
eeeee
eeWee
eeeee
eBWWE
AN
24B9.
eeeee pro open shape seen 1606 times, reply 2,4 played 91%
eeeee
eeWee
eeBWe
eeWBE
AN
24B9.
eeeee pro open shape seen 1588 times, reply 2,5 played 48%
eeeee
eeWee
eeWBe
WeBeE
AN
25B8:43B7.
eeeee pro open shape seen 1572 times, reply 4,4 played 38%
eeeee
eeWeW
WeBee
eeeeE
AN
44B8:43B8.
eeeee pro open shape seen 1570 times, reply 4,5 played 83%
eeeee
eeWBe
eWeWB
eeeeE
AN
45B9.
eeeee pro edge shape seen 1567 times, reply 2,2 played 98%
eeeee
eWBBB
eeWWW
eeeeE
EN
22B9.
eeeee pro open shape seen 1547 times, reply 2,4 played 93%
eeeee
eeWee
eeBWe
eBWeE
AN
24B9.
eeeee pro open shape seen 1512 times, reply 3,2 played 61%
eeeee
eBWBe
eeeWe
eeeeE
AN
32B9:34B8.
eeeee pro open shape seen 1488 times, reply 4,3 played 40%
eeeee
eeWee
eeeBe
WeeeE
AN
43B8:34B7.
eeeee pro open shape seen 1486 times, reply 2,3 played 66%
eeeee
eeWeW
eeBeB
eeeeB
AN
23B9:43B7.
eeeee pro open shape seen 1484 times, reply 4,2 played 30%
eeeee
eeWBe
WeeWe
eeeeE
AN
42B8:54B7:53B7:32B7.
eeeee pro open shape seen 1482 times, reply 1,1 played 49%
eeeee
BeWeB
eeeee
eeeeE
AN
11B8:32B7.
eeeee pro open shape seen 1454 times, reply 4,2 played 45%
eeeee
eeWBe
eWeee
eWBeE
AN
42B8:32B7.
eeeee pro open shape seen 1446 times, reply 2,2 played 43%
eeeee
eBWeB
eWeee
eeeeE
AN
22B8:34B8.
eeeee pro open shape seen 1444 times, reply 3,4 played 53%
eeeee
eeWeB
eBeee
eeeeE
AN
34B9:23B8.
eeeee pro open shape seen 1429 times, reply 3,4 played 35%
eeeee
eeWWW
eBeBB
eeeeE
AN
34B8:25B7:23B7.
eeeee pro open shape seen 1421 times, reply 4,3 played 71%
eeeee
eeWee
eeWBe
eBWBE
AN
43B9:15B7.
eeeee pro edge shape seen 1412 times, reply 3,5 played 98%
eeeee
eWWWe
eWBBB
eBeeE
EN
35B9.
eeeee pro open shape seen 1395 times, reply 2,4 played 92%
eeeee
eeWee
eeBWW
eeWBB
AN
24B9.
eeeee pro open shape seen 1381 times, reply 4,2 played 67%
eeeee
eeWBe
eeWBW
eeeWB
AN
42B9.
eeeee pro open shape seen 1378 times, reply 5,4 played 64%
eeeee
eWWeW
eeBee
eeeeE
AN
54B9:44B7.
eeeee pro open shape seen 1360 times, reply 5,3 played 28%
eeeee
eeWee
eeeee
eeBeB
AN
53B7.
eeeee pro edge shape seen 1353 times, reply 5,4 played 45%
eeBee
eWWBe
eeBWe
eeeeE
EN
54B8:24B7.
eeeee pro open shape seen 1338 times, reply 4,2 played 97%
eeeeB
eBWBW
eeeWe
eeeeE
AN
42B9.
eeeee pro open shape seen 1306 times, reply 2,4 played 93%
eeeee
eeWee
eeBWe
eeWBB
AN
24B9.
eeeee pro open shape seen 1291 times, reply 5,1 played 25%
eeeee
eeWeB
eeeee
eeWeE
AN
51B7.
eeeee pro open shape seen 1288 times, reply 3,4 played 53%
eeeee
eeWBe
Beeee
eeeeE
AN
34B9:32B7.
eeeee pro open shape seen 1278 times, reply 2,2 played 88%
eeeee
eBWWe
eeeee
eeeeE
AN
22B9.
eeeee pro open shape seen 1272 times, reply 3,2 played 27%
eeeee
eeWBe
BeWee
eeeeE
AN
32B7:42B7:44B7.
eeeee pro edge shape seen 1262 times, reply 4,4 played 74%
eWBee
eWWBe
eeBee
eeWeE
EN
44B9.
eeeee pro open shape seen 1258 times, reply 4,3 played 73%
eeeee
eeWee
eeBeB
eeeeE
AN
43B9.
eeeee pro open shape seen 1253 times, reply 4,4 played 96%
eeeee
eWWeW
eBBee
eeeeE
AN
44B9.
eeeee pro open shape seen 1235 times, reply 4,3 played 49%
eeeee
eeWee
eeeBe
eeWBE
AN
43B8:52B7:34B7.
eeeee pro open shape seen 1221 times, reply 4,2 played 72%
eeeee
eeWBe
eeWWB
eeeeE
AN
42B9.
eeeee pro open shape seen 1220 times, reply 1,3 played 74%
eeeee
eeWee
eeeee
BeWeB
AN
13B9.
eeeee pro open shape seen 1215 times, reply 4,2 played 17%
eeeee
eeWee
eeeeB
eeeWW
AN
42B7.
eeeee pro open shape seen 1214 times, reply 2,3 played 67%
eeeee
eeWeW
eeBee
eeeeW
AN
23B9:44B7.
eeeee pro open shape seen 1204 times, reply 4,2 played 32%
eeeee
eeWBe
eeWee
eeeWE
AN
42B8:41B7:32B7.
eeeee pro open shape seen 1170 times, reply 2,3 played 25%
eeeee
eeWee
eWBeW
eeeeE
AN
23B7:35B7:43B7:44B7.
eeeee pro edge shape seen 1166 times, reply 3,3 played 81%
eeeee
eWeee
eBWee
eeBWE
EN
33B9.
eeeee pro open shape seen 1157 times, reply 1,2 played 46%
eeeee
eeWee
BeeeB
eeWeE
AN
12B8:22B8.
eeeee pro edge shape seen 1157 times, reply 2,4 played 53%
eeWee
eWBBe
eeeee
eeWeE
EN
24B9:42B8.
eeeee pro open shape seen 1155 times, reply 4,2 played 84%
eeeee
eeWBe
eeWee
eeWBE
AN
42B9.
eeeee pro open shape seen 1137 times, reply 1,5 played 89%
eeeee
eeWWW
eBWBB
eWBeE
AN
15B9.
eeeee pro open shape seen 1090 times, reply 3,2 played 57%
eeeee
eeWBe
eeeee
eWeWE
AN
32B9:42B7.
eeeee pro open shape seen 1086 times, reply 4,4 played 92%
eeeee
eeWee
eWBeB
eeWBE
AN
44B9.
eeeee pro open shape seen 1076 times, reply 4,2 played 23%
eeeee
eeWee
eeeeB
eeBeE
AN
42B7:34B7.
eeeee pro open shape seen 1076 times, reply 2,3 played 84%
eeeee
eeWeW
eeBWe
eeBBW
AN
23B9.
eeeee pro open shape seen 1066 times, reply 3,5 played 95%
eeeee
eeWee
eWBWe
eeeBE
AN
35B9.
eeeee pro open shape seen 1066 times, reply 2,5 played 37%
eeeee
eeWWe
eeWBe
eeeBE
AN
25B8:35B7:15B7.
eeeee pro open shape seen 1063 times, reply 4,2 played 84%
eeeee
eeWBe
eeWBe
eeWBW
AN
42B9.
eeeee pro open shape seen 1060 times, reply 3,2 played 74%
eeeee
eBWeB
eeeee
eeeeE
AN
32B9:22B7.
eeeee pro open shape seen 1057 times, reply 3,4 played 73%
eeeee
eeWee
eBeBe
eeeeB
AN
34B9.
eeeee pro open shape seen 1053 times, reply 5,2 played 34%
eeeee
eeWee
eeeeB
eeWeB
AN
52B8:24B7.
eeeee pro open shape seen 1052 times, reply 2,3 played 78%
eeeee
eeWee
eeBWW
eeBBW
AN
23B9.
eeeee pro open shape seen 1044 times, reply 4,2 played 28%
eeeee
eeWBe
eeWee
eeeeW
AN
42B7:32B7:41B7.
eeeee pro open shape seen 1034 times, reply 4,4 played 83%
eeeee
eeWBe
eWeee
eeWeE
AN
44B9.
eeeee pro open shape seen 1032 times, reply 2,4 played 99%
eeeee
eeWBe
eeBWe
BBWeE
AN
24B9.
eeeee pro open shape seen 1025 times, reply 3,2 played 96%
eeeBe
eBWee
eeWee
eeeeE
AN
32B9.
eeeee pro open shape seen 1024 times, reply 4,3 played 83%
eeeBe
eeWee
eWeBe
eeeeE
AN
43B9.
eeeee pro open shape seen 1023 times, reply 4,3 played 36%
eeeee
eWWeB
eeBee
eeeeE
AN
43B8:24B7:44B7.
eeeee pro open shape seen 1020 times, reply 5,1 played 29%
eeeee
eeWeB
eeeee
eeWeW
AN
51B7.
eeeee pro open shape seen 1012 times, reply 3,4 played 70%
eeeeW
eeWee
eBeBe
eeeeE
AN
34B9.
eeeee pro open shape seen 1008 times, reply 1,4 played 28%
eeeee
eBWeW
eWeee
eeeeE
AN
14B7:22B7:13B7:32B7.
eeeee pro open shape seen 1005 times, reply 2,2 played 44%
eeeee
eBWWe
eWeee
eeeeE
AN
22B8:13B7:14B7.
eeeee pro open shape seen 998 times, reply 2,3 played 76%
eeeee
eeWWe
eWBee
eeBeE
AN
23B9.
eeeee pro open shape seen 969 times, reply 2,3 played 71%
eeeee
eeWeW
eeBeW
eeeeE
AN
23B9:24B7.
eeeee pro open shape seen 960 times, reply 2,4 played 61%
eeeee
eeWeW
eeBWe
eeeBW
AN
24B9:23B7.
eeeee pro open shape seen 959 times, reply 3,4 played 82%
eeeee
eeWBe
eBeee
eeeWE
AN
34B9.
eeeee pro open shape seen 958 times, reply 4,1 played 54%
eeeee
eeWBB
eeWWe
eeeeE
AN
41B9:32B7.
eeeee pro open shape seen 948 times, reply 3,2 played 49%
eeeee
eeWBe
Beeee
eeeWE
AN
32B8:34B8.
eeeee pro open shape seen 947 times, reply 2,3 played 57%
eeeee
eeWee
eeBeW
eeeeW
AN
23B9:24B7.
eeeee pro open shape seen 946 times, reply 5,5 played 26%
eeeee
eeWeB
Weeee
eeeeE
AN
55B7.
eeeee pro open shape seen 938 times, reply 4,2 played 54%
eeeee
eeWBe
eWeWe
eeeeE
AN
42B9:54B7.
eeeee pro open shape seen 920 times, reply 4,2 played 61%
eeeee
eeWBe
eeeWe
eWeeE
AN
42B9.
eeeee pro open shape seen 920 times, reply 2,4 played 93%
eeeee
eeWBe
eeBWe
eeWeE
AN
24B9.
eeeee pro edge shape seen 920 times, reply 3,2 played 93%
eeeee
eWBee
eWBee
eeWBE
EN
32B9.
eeeee pro open shape seen 914 times, reply 4,3 played 27%
eeeee
eeWee
eeeee
eeBBE
AN
43B7.
eeeee pro corner shape seen 912 times, reply 3,2 played 94%
eWeee
eeWBe
eWBBe
eeeeE
CN
32B9.
eeeee pro open shape seen 911 times, reply 3,2 played 48%
eeeee
eeWBB
eeWWW
eeeeE
AN
32B8:41B7.
eeeee pro open shape seen 906 times, reply 2,1 played 48%
eeeee
eBWeW
eeWee
eeeeE
AN
21B8:22B8.
eeeee pro open shape seen 898 times, reply 2,5 played 91%
eeeee
eeWee
eBWBe
WeBWW
AN
25B9.
eeeee pro open shape seen 889 times, reply 2,3 played 81%
eeeee
eeWee
eBWeW
eeBWE
AN
23B9.
eeeee pro open shape seen 888 times, reply 2,4 played 80%
eeeee
eeWee
eeBWe
eBWWE
AN
24B9.
eeeee pro edge shape seen 888 times, reply 3,4 played 100%
eeWWe
eWBWe
eBeBe
eeeeE
EN
34B9.
eeeee pro open shape seen 886 times, reply 3,4 played 53%
eeeee
eeWBe
BeeWe
eeeeE
AN
34B9:42B7.
eeeee pro open shape seen 875 times, reply 3,2 played 74%
eeeee
eeWBe
eeeee
BeWeE
AN
32B9:44B7.
eeeee pro open shape seen 873 times, reply 5,4 played 61%
eeeee
eeWee
eeWBe
eBBWE
AN
54B9:43B7.
eeeee pro open shape seen 871 times, reply 3,4 played 81%
eeeee
eeWee
eeeBe
eeeeB
AN
34B9.
eeeee pro edge shape seen 871 times, reply 3,5 played 61%
eeBee
eWWBB
eeBWW
eeeeE
EN
35B9:52B7.
eeeee pro open shape seen 864 times, reply 2,4 played 96%
eeeee
eeWBB
eeBWW
eeWeE
AN
24B9.
eeeee pro open shape seen 862 times, reply 2,4 played 85%
eeeee
eeWee
eeBWe
eeWBW
AN
24B9.
eeeee pro open shape seen 861 times, reply 3,2 played 59%
eeeee
eBWeW
eeeee
eeeeE
AN
32B9:22B8.
eeeee pro edge shape seen 858 times, reply 3,3 played 38%
eeeee
eWeBe
eeeee
eeeeE
EN
33B8:32B7.
eeeee pro open shape seen 852 times, reply 5,3 played 30%
eeeee
eeWee
eeeee
eeWBB
AN
53B8:52B7.
eeeee pro open shape seen 851 times, reply 2,4 played 72%
eeeee
eeWee
eeBWe
WeeeE
AN
24B9.
eeeee pro open shape seen 847 times, reply 3,4 played 68%
eeeee
eeWee
eBeBe
eeBWW
AN
34B9:23B7.
eeeee pro open shape seen 841 times, reply 3,2 played 94%
eeeee
eBWBe
eeeWW
eeeeE
AN
32B9.
eeeee pro open shape seen 837 times, reply 2,3 played 70%
eeeee
eeWee
eeBWW
eeBWB
AN
23B9.
eeeee pro edge shape seen 832 times, reply 2,4 played 37%
eeeee
eWeee
eeeBe
eeeeE
EN
24B8:34B7:33B7.
eeeee pro open shape seen 830 times, reply 4,3 played 56%
eeeee
eeWee
eeeBe
eWWBE
AN
43B9.
eeeee pro open shape seen 828 times, reply 3,4 played 63%
eeeee
eeWBe
Beeee
eeWeE
AN
34B9:32B7.
eeeee pro open shape seen 823 times, reply 3,2 played 48%
eeeee
eeWBB
eeWeW
eeeeE
AN
32B8:44B8.
eeeee pro open shape seen 812 times, reply 3,5 played 98%
eeeee
eeWee
eWBWe
eeeBB
AN
35B9.
eeeee pro edge shape seen 810 times, reply 2,2 played 97%
eeeee
eWBBe
eeWWW
eeeeE
EN
22B9.
eeeee pro edge shape seen 807 times, reply 2,2 played 35%
eeeee
eWBee
eeWee
eeeeE
EN
22B8:32B7:24B7.
eeeee pro open shape seen 807 times, reply 1,1 played 38%
eeeee
BeWeW
eeeee
eeeeE
AN
11B8.
eeeee pro edge shape seen 805 times, reply 3,2 played 35%
eeeee
eWBee
eeeeB
eeeeE
EN
32B8:22B7:24B7:34B7.
eeeee pro corner shape seen 803 times, reply 5,2 played 42%
eWeee
eBWWW
eeBBB
eeeeE
CN
52B8:24B7:25B7.
eeeee pro edge shape seen 802 times, reply 2,2 played 97%
eeeee
eWBBe
eeWee
eeeWE
EN
22B9.
eeeee pro open shape seen 800 times, reply 4,2 played 42%
eeeee
eeWee
eeWBB
eBBWW
AN
42B8:52B7.
eeeee pro open shape seen 800 times, reply 2,4 played 52%
eeeee
eWWWe
eeBBe
eeeeE
AN
24B9:54B7.
eeeee pro open shape seen 796 times, reply 4,3 played 65%
eeeee
eeWee
eeWBe
WWBBE
AN
43B9:52B7.
eeeee pro open shape seen 764 times, reply 2,4 played 63%
eeeee
eBWWe
eeeBW
eeeBE
AN
24B9:25B7.
eeeee pro open shape seen 761 times, reply 3,4 played 77%
eeeee
eeWee
eBeBe
eeBWE
AN
34B9.
eeeee pro open shape seen 761 times, reply 2,5 played 42%
eeeee
eeWeW
eWBee
eeeeE
AN
25B8:44B7:23B7.
eeeee pro open shape seen 761 times, reply 4,3 played 83%
eeeBe
WeWee
eeeBe
eeeeE
AN
43B9.
eeeee pro open shape seen 759 times, reply 2,3 played 88%
eeeee
eeWee
eeBWW
eeBeB
AN
23B9.
eeeee pro open shape seen 755 times, reply 5,4 played 53%
eeeee
eeWee
eeWBe
eeBWE
AN
54B9:43B7:55B7.
eeeee pro open shape seen 748 times, reply 5,2 played 45%
eeeee
eeWee
eeWBB
eeeeE
AN
52B8:42B7.
eeeee pro open shape seen 747 times, reply 2,3 played 32%
eeeee
eeWee
eeBee
eeeeW
AN
23B8:44B7:43B7.
eeeee pro open shape seen 747 times, reply 2,3 played 73%
eeeeB
eeWee
eBeWe
eeeeE
AN
23B9.
eeeee pro edge shape seen 739 times, reply 5,3 played 46%
eeWee
eWBWe
eeeBe
eeBeE
EN
53B8:24B8.
eeeee pro open shape seen 738 times, reply 2,4 played 72%
eeeee
eeWee
eeBWW
eeWBW
AN
24B9:25B7.
eeeee pro open shape seen 722 times, reply 5,3 played 81%
eeeBe
eeWWe
eeWBB
WeeWB
AN
53B9:35B7.
eeeee pro open shape seen 720 times, reply 3,4 played 40%
eeeee
eeWWe
eBeBB
eeeeE
AN
34B8:23B8.
eeeee pro edge shape seen 720 times, reply 3,5 played 93%
eeeee
eWWee
eWBBe
eBeeE
EN
35B9.
eeeee pro open shape seen 719 times, reply 3,5 played 40%
eeeee
eeWee
eeWBe
eeeeB
AN
35B8:43B8.
eeeee pro open shape seen 717 times, reply 4,3 played 34%
eeeee
eeWee
eWBeB
eeeeE
AN
43B8:25B7:35B7.
eeeee pro open shape seen 711 times, reply 3,4 played 61%
eeeee
eeWBe
eBeee
eeeeE
AN
34B9:32B7.
eeeee pro open shape seen 709 times, reply 2,4 played 90%
eeeee
eeWee
eeBWW
eeWBE
AN
24B9.
eeeee pro open shape seen 708 times, reply 2,3 played 48%
eeeee
eeWee
eeBWe
WeBeE
AN
23B8:45B7.
eeeee pro open shape seen 708 times, reply 4,3 played 40%
eeeee
eeWee
eeWBe
WWBWE
AN
43B8:54B8:55B7.
eeeee pro open shape seen 707 times, reply 3,4 played 48%
eeeee
eeWee
eeeeB
eBeeE
AN
34B8:44B7.
eeeee pro open shape seen 706 times, reply 3,4 played 81%
eeeee
eBWWe
eeeBB
eeeeE
AN
34B9.
eeeee pro open shape seen 702 times, reply 4,3 played 50%
eeeee
eeWee
eeeBe
eWBeE
AN
43B9:34B7.
eeeee pro open shape seen 698 times, reply 4,3 played 31%
eeeee
eeWee
eeeeB
eeWWB
AN
43B8:52B7.
eeeee pro open shape seen 696 times, reply 3,4 played 34%
eeeee
eeWBe
Weeee
eeeeE
AN
34B8:32B8:44B7.
eeeee pro open shape seen 694 times, reply 2,4 played 91%
eeeee
eeWee
eeBWe
eWBWE
AN
24B9.
eeeee pro open shape seen 681 times, reply 4,3 played 41%
eeeee
eeWee
eeBWe
eeBWB
AN
43B8:23B7.
eeeee pro edge shape seen 678 times, reply 2,2 played 98%
eeeBe
eWBee
eeWWe
eeeeE
EN
22B9.
eeeee pro open shape seen 672 times, reply 1,2 played 41%
eeeBe
eeWee
eBeWe
eeeeE
AN
12B8:13B7.
eeeee pro open shape seen 669 times, reply 2,4 played 38%
eeeee
eeWee
eeBWe
WeBWE
AN
24B8:23B8.
eeeee pro open shape seen 659 times, reply 2,4 played 53%
eeeee
eeWeW
eeBWe
eeeBE
AN
24B9:23B7.
eeeee pro open shape seen 656 times, reply 4,2 played 46%
eeeee
eeWBe
eeBWB
eeeWW
AN
42B8:32B7.
eeeee pro open shape seen 653 times, reply 3,2 played 86%
eeeee
eeWBB
WeeWW
eeeeE
AN
32B9.
eeeee pro edge shape seen 652 times, reply 1,5 played 99%
eeBWe
eWBWe
eBWWe
eWBeE
EN
15B9.
eeeee pro edge shape seen 651 times, reply 2,5 played 66%
eeeee
eWeee
eBWWe
eeBBW
EN
25B9:33B7.
eeeee pro open shape seen 649 times, reply 4,2 played 85%
eeeee
eeWBe
eeWWB
eeeeB
AN
42B9.
eeeee pro open shape seen 647 times, reply 3,4 played 29%
eeeee
eeWee
eeeBe
eeWeE
AN
34B7:43B7:52B7.
eeeee pro edge shape seen 646 times, reply 2,2 played 82%
eeeee
eWBBe
eeWee
eeeeE
EN
22B9:44B7.
eeeee pro open shape seen 644 times, reply 4,5 played 67%
eeeeB
eeWee
eBWeW
eeBeE
AN
45B9.
eeeee pro open shape seen 643 times, reply 2,3 played 30%
eeeee
eeWee
eeBWe
eeBBW
AN
23B8:43B7:15B7.
eeeee pro edge shape seen 638 times, reply 2,5 played 98%
eeBee
eWeee
eBWWe
eeBeE
EN
25B9.
eeeee pro edge shape seen 630 times, reply 3,2 played 70%
eeeee
eWBee
eWBee
eWBeE
EN
32B9:22B7.
eeeee pro open shape seen 629 times, reply 1,5 played 19%
eeeee
eeWee
eeeeW
eeBBW
AN
15B7:23B7.
eeeee pro open shape seen 627 times, reply 2,3 played 45%
eeeee
eeWeW
eeBeB
eeeeE
AN
23B8:43B7.
eeeee pro open shape seen 627 times, reply 3,2 played 60%
eeeee
eeWBe
eeWBe
eeBWW
AN
32B9:42B8.
eeeee pro open shape seen 625 times, reply 4,5 played 70%
eeeee
eeWBe
WeBWe
eeeeE
AN
45B9.
eeeee pro open shape seen 615 times, reply 2,3 played 77%
eeeee
eeWee
eeBeW
eeeBW
AN
23B9.
eeeee pro open shape seen 609 times, reply 3,4 played 51%
eeeee
eBWeB
BWeee
eeeeE
AN
34B9:22B7.
eeeee pro open shape seen 608 times, reply 2,3 played 73%
eeeee
eeWee
eeBeW
eeeBB
AN
23B9.
eeeee pro edge shape seen 607 times, reply 2,2 played 28%
eeeee
eWBeB
eeWee
eeeWE
EN
22B7:32B7:43B7:42B7.
eeeee pro open shape seen 606 times, reply 3,2 played 65%
eeeee
eBWBB
eeeWW
eeeeE
AN
32B9:34B8.
eeeee pro open shape seen 604 times, reply 2,4 played 67%
eeeee
eeWWe
WeBee
eeeeE
AN
24B9:44B7.
eeeee pro open shape seen 602 times, reply 2,3 played 82%
eeeee
eeWee
eeBWW
eeBBB
AN
23B9.
eeeee pro open shape seen 601 times, reply 2,3 played 34%
eeeee
eeWeW
Beeee
eeeeE
AN
23B8:22B7.
eeeee pro open shape seen 593 times, reply 4,5 played 68%
eeeee
eeWee
eeBWe
eBWeW
AN
45B9:24B8.
eeeee pro open shape seen 592 times, reply 4,2 played 69%
eeeee
eeWBe
eeWee
eeWBB
AN
42B9.
eeeee pro open shape seen 592 times, reply 3,5 played 96%
eeeee
eeWBe
eWBWe
eeeeE
AN
35B9.
eeeee pro open shape seen 589 times, reply 3,4 played 85%
eeeee
eeWee
eBeBB
eeBWW
AN
34B9.
eeeee pro open shape seen 588 times, reply 4,3 played 40%
eeeee
eeWeB
eeBee
eeeeE
AN
43B8:44B7.
eeeee pro edge shape seen 586 times, reply 3,2 played 97%
eeeee
eWBWe
eeWBe
eeeeE
EN
32B9.
eeeee pro open shape seen 584 times, reply 4,3 played 39%
eeeee
eeWee
eWBeW
eeBeE
AN
43B8:23B8:25B7.
eeeee pro open shape seen 584 times, reply 2,3 played 29%
eeeee
eeWBe
eeBWe
BeeeE
AN
23B7:45B7:24B7.
eeeee pro open shape seen 579 times, reply 2,4 played 58%
eeeee
eeWee
eeeWe
eeWBE
AN
24B9:54B7.
eeeee pro open shape seen 579 times, reply 3,2 played 27%
eeeee
eeWBe
eeWeW
eeeeE
AN
32B7:42B7:44B7:53B7.
eeeee pro open shape seen 577 times, reply 2,4 played 32%
eeeee
eeWee
eeBWe
BeeeE
AN
24B8:45B8:23B7.
eeeee pro open shape seen 574 times, reply 4,2 played 78%
eeeee
eeWBe
eeWWB
eeWBB
AN
42B9.
eeeee pro open shape seen 569 times, reply 2,3 played 67%
eeeee
eeWee
eeBWe
eeBeW
AN
23B9:43B7.
eeeee pro open shape seen 561 times, reply 4,2 played 92%
eeeee
eeWBW
eBeWB
eeeeW
AN
42B9.
eeeee pro open shape seen 546 times, reply 2,5 played 43%
eeeee
eeWWe
eWBee
eeeeE
AN
25B8:14B8.
eeeee pro open shape seen 546 times, reply 4,3 played 71%
eeeBe
eeWee
WeeBe
eeeeE
AN
43B9.
eeeee pro open shape seen 539 times, reply 5,1 played 27%
eeeee
eeWeB
eeeeB
eeWeB
AN
51B7:24B7:52B7.
eeeee pro open shape seen 539 times, reply 5,4 played 79%
eeeee
eBWeB
BWeWe
eWeeE
AN
54B9:13B7.
eeeee pro edge shape seen 539 times, reply 2,2 played 88%
eeeee
eWBBe
eeWWe
eeeeE
EN
22B9.
eeeee pro edge shape seen 536 times, reply 2,2 played 55%
eeeee
eWBee
eWeBe
eeeeE
EN
22B9:32B7:31B7.
eeeee pro open shape seen 535 times, reply 4,2 played 42%
eeeee
eeWBe
eeeWB
eBeWE
AN
42B8:34B7.
eeeee pro corner shape seen 535 times, reply 2,4 played 36%
eWeee
eBWWe
eeBBB
eeeeE
CN
24B8:52B8:25B7.
eeeee pro edge shape seen 533 times, reply 5,2 played 54%
eeeBe
eWWBW
eeBWe
eeBWE
EN
52B9:32B8.
eeeBe pro edge shape seen 531 times, reply 2,2 played 63%
eeeee
eWBee
eeeee
eeWeE
EN
22B9.
eeeee pro open shape seen 530 times, reply 3,2 played 68%
eeeee
eeWBe
eeeee
WeWeE
AN
32B9:44B7.
eeeee pro open shape seen 530 times, reply 4,2 played 89%
eeeee
eBWBW
eeeWB
eeeeE
AN
42B9.
eeeee pro edge shape seen 529 times, reply 3,2 played 86%
eeeee
eWeBe
eeeee
eeWeW
EN
32B9.
eeeee pro open shape seen 528 times, reply 4,2 played 68%
eeeee
eeWBe
eeWWB
eeWBE
AN
42B9:52B7.
eeeee pro open shape seen 526 times, reply 3,2 played 63%
eeeee
eBWeB
eeWee
eeeeB
AN
32B9:24B7.
eeeee pro open shape seen 526 times, reply 3,4 played 83%
eeeeW
eeWee
BeeBe
eeeeE
AN
34B9.
eeeee pro edge shape seen 525 times, reply 2,2 played 94%
eeeee
eWBBe
eeWWB
eeeeW
EN
22B9.
eeeee pro edge shape seen 525 times, reply 2,2 played 87%
eeeBe
eWBee
eeWee
eeeeE
EN
22B9.
eeeee pro open shape seen 520 times, reply 4,5 played 44%
eeeee
eeWWe
eeWBe
eeBeE
AN
45B8:55B8.
eeeee pro open shape seen 517 times, reply 3,4 played 98%
eeeWe
eBWBe
eeeee
eeWeE
AN
34B9.
eeeee pro open shape seen 515 times, reply 4,2 played 75%
eeeee
eeWBe
eeWWB
eeeeW
AN
42B9.
eeeee pro open shape seen 514 times, reply 3,2 played 57%
eeeee
eeWBe
eeWBe
eeBWB
AN
32B9:42B8.
eeeee pro edge shape seen 514 times, reply 4,4 played 63%
eeeee
eWeee
eBWee
eWBWE
EN
44B9:15B8.
eeeee pro open shape seen 514 times, reply 5,3 played 99%
eeeWe
eBWBe
eeeWB
eeeeE
AN
53B9.
eeeee pro open shape seen 512 times, reply 2,2 played 64%
eeeee
eBWeW
eBWee
eeeeE
AN
22B9.
eeeee pro open shape seen 511 times, reply 4,3 played 73%
eeeee
eeWee
eeWBe
WeWBE
AN
43B9:52B7.
eeeee pro open shape seen 507 times, reply 2,4 played 91%
eeeee
eeWBB
eeBWW
eBWeE
AN
24B9.
eeeee pro edge shape seen 506 times, reply 2,5 played 83%
eeeee
eWeee
eBWWe
eeBeE
EN
25B9.
eeeee pro open shape seen 504 times, reply 5,2 played 24%
eeeee
eeWee
eeWBB
eBBWE
AN
52B7:42B7:14B7.
eeeee pro open shape seen 504 times, reply 2,3 played 48%
eeeee
eeWBe
eeBWW
eeBBW
AN
23B8:42B7.
eeeee pro open shape seen 502 times, reply 1,3 played 20%
eeeee
eeWee
eeeee
eeeeW
AN
13B7:35B7.
eeeee pro open shape seen 502 times, reply 2,5 played 87%
eeeee
eeWWW
eWBBe
eeeeE
AN
25B9.
eeeee pro open shape seen 499 times, reply 5,2 played 86%
eeeee
eeWBe
WeWWB
eeeeE
AN
52B9.
eeeee pro open shape seen 495 times, reply 2,3 played 93%
eeeee
eeWeW
eeBWe
eeBeE
AN
23B9.
eeeee pro open shape seen 493 times, reply 2,3 played 48%
eeeee
eeWee
eBWeW
eeBeW
AN
23B8:25B7.
eeeee pro open shape seen 486 times, reply 4,2 played 45%
eeeee
eeWBe
eeeWe
WeeeE
AN
42B8:54B7.
eeeee pro open shape seen 484 times, reply 2,5 played 82%
eeeee
eeWee
eeWBe
eeBeB
AN
25B9.
eeeee pro open shape seen 482 times, reply 4,2 played 64%
eeeee
eeWBe
eeWBe
BeWBE
AN
42B9:32B7.
eeeee pro open shape seen 481 times, reply 2,3 played 58%
eeeee
eeWee
eeBWe
eBeeE
AN
23B9:45B7:43B7.
eeeee pro open shape seen 480 times, reply 4,2 played 48%
eeeee
eeWBW
eBeWB
eeeeE
AN
42B8:52B7.
eeeee pro open shape seen 480 times, reply 1,5 played 33%
eeeee
eeWWW
eBWBB
eeBeE
AN
15B8:25B7:45B7.
eeeee pro edge shape seen 480 times, reply 2,4 played 31%
eeBee
eWWBe
eeBWW
eeeeE
EN
24B8:22B7:35B7:53B7.
eeeee pro open shape seen 477 times, reply 4,3 played 62%
eeeee
eeWee
eeWBe
BeWBE
AN
43B9:52B7.
eeeee pro open shape seen 476 times, reply 2,4 played 94%
eeeee
eeWBe
eeBWe
eWBWE
AN
24B9.
eeeee pro open shape seen 476 times, reply 3,2 played 31%
eeeee
eeWBB
eeWeW
eeeeW
AN
32B8:41B7:51B7.
eeeee pro open shape seen 474 times, reply 3,2 played 89%
eeeBB
eBWeW
eeWee
eeeeE
AN
32B9.
eeeee pro open shape seen 472 times, reply 4,4 played 40%
eeeee
eeWee
eeBeW
eeeeB
AN
44B8:23B8.
eeeee pro open shape seen 470 times, reply 2,3 played 77%
eeeee
eeWeW
eeBeW
eeeeW
AN
23B9.
eeeee pro open shape seen 470 times, reply 3,2 played 64%
eeeee
eeWBe
eeWBe
eeeWW
AN
32B9:42B7.
eeeee pro open shape seen 470 times, reply 3,4 played 63%
eeeee
BeWeB
eeeeB
eeeeE
AN
34B9.
eeeee pro open shape seen 469 times, reply 5,2 played 28%
eeeee
eeWee
eeeeB
eWeeE
AN
52B7:42B7.
eeeee pro open shape seen 467 times, reply 1,4 played 17%
eeeee
eeWee
eeeeW
eeBeW
AN
14B7:23B7:15B7.
eeeee pro open shape seen 465 times, reply 3,5 played 99%
eeeee
eeWWe
eBWBB
eeeWB
AN
35B9.
eeeee pro open shape seen 464 times, reply 5,3 played 49%
eeeee
eeWee
eeeee
eWeeB
AN
53B8.
eeeee pro open shape seen 461 times, reply 3,5 played 38%
eeeee
eeWee
eeWBB
eeeWE
AN
35B8:52B7:42B7.
eeeee pro edge shape seen 461 times, reply 2,2 played 48%
eeeee
eWBee
eeeee
eeWeE
EN
22B8:24B8.
eeeee pro open shape seen 460 times, reply 4,3 played 65%
eeeBe
eeWee
eeeBe
WeeeE
AN
43B9.
eeeee pro open shape seen 460 times, reply 4,3 played 58%
eeeBe
eeWee
BeeBe
eeeeE
AN
43B9:34B8.
eeeee pro edge shape seen 460 times, reply 2,2 played 83%
eeeBB
eWBeW
eeWee
eeeeE
EN
22B9.
eeeee pro open shape seen 459 times, reply 4,2 played 56%
eeeee
eeWBe
eWeee
eWBBE
AN
42B9.
eeeee pro open shape seen 457 times, reply 4,3 played 78%
eeeee
eeWee
eeWBe
BBWBE
AN
43B9.
eeeee pro open shape seen 457 times, reply 3,4 played 50%
eeeee
eeWeW
eBeBB
eeeeE
AN
34B9:43B8.
eeeee pro open shape seen 457 times, reply 1,3 played 28%
eeeee
eeWBe
eeBWe
BeBWE
AN
13B7:42B7:53B7:23B7.
eeeee pro open shape seen 455 times, reply 4,2 played 90%
eeeee
eeWBW
eWBWW
eeBBE
AN
42B9.
eeeee pro open shape seen 451 times, reply 4,2 played 56%
eeeee
eeWBe
eeWBe
BeWeE
AN
42B9:32B7:13B7.
eeeee pro edge shape seen 451 times, reply 3,2 played 98%
eeeee
eWBWe
eeWBe
eeWBE
EN
32B9.
eeeee pro open shape seen 448 times, reply 2,3 played 44%
eeeee
eeWee
eBWBB
eeBWW
AN
23B8:42B7.
eeeee pro open shape seen 448 times, reply 2,3 played 31%
eeeee
eeWee
eWBeB
eBeeE
AN
23B8:35B7:44B7.
eeeee pro edge shape seen 448 times, reply 2,4 played 58%
eeeWe
eWeee
eeBee
eeeeE
EN
24B9.
eeeee pro open shape seen 447 times, reply 3,5 played 45%
eeeee
eeWee
eeBWW
eeeeB
AN
35B8:24B8.
eeeee pro open shape seen 446 times, reply 5,4 played 54%
eeeee
eeWee
eeBWe
eWWBB
AN
54B9:24B8.
eeeee pro edge shape seen 445 times, reply 2,2 played 95%
eeeBe
eWBee
eeWeW
eeeeE
EN
22B9.
eeeee pro open shape seen 444 times, reply 3,2 played 58%
eeeee
eeWBe
eeWBe
eeBWE
AN
32B9.
eeeee pro open shape seen 443 times, reply 2,3 played 52%
eeeee
eeWee
eBWBB
eeBWE
AN
23B9:25B8.
eeeee pro open shape seen 440 times, reply 4,3 played 61%
eeeee
eeWee
eeWBe
WeeBE
AN
43B9:35B7.
eeeee pro open shape seen 439 times, reply 2,3 played 43%
eeeee
eeWBe
eeBWe
eBeWE
AN
23B8:42B7:53B7:32B7.
eeeee pro open shape seen 437 times, reply 3,4 played 26%
eeeee
eeWBe
eeeee
WeeeE
AN
34B7:32B7:44B7:42B7.
eeeee pro edge shape seen 437 times, reply 2,5 played 65%
eeeee
eWeee
eBWWe
eeBWE
EN
25B9:15B7.
eeeee pro open shape seen 434 times, reply 2,3 played 44%
eeeee
eeWBB
eeBWe
eeBWE
AN
23B8:14B7.
eeeee pro open shape seen 433 times, reply 3,4 played 44%
eeeee
eeWee
BeeeB
eeeeE
AN
34B8:13B7.
eeeee pro open shape seen 433 times, reply 3,2 played 99%
eeeee
eBWBB
eBWWW
eeeeE
AN
32B9.
eeeee pro edge shape seen 432 times, reply 4,1 played 42%
eeeee
eWeee
eeeBB
eeWWE
EN
41B8:55B8.
eeeee pro open shape seen 428 times, reply 3,2 played 69%
eeeBe
eeWee
eeeee
BeeeE
AN
32B9.
eeeee pro open shape seen 427 times, reply 4,3 played 28%
eeeee
eBWeW
eWBee
eeeeE
AN
43B7:14B7:35B7.
eeeee pro open shape seen 425 times, reply 4,4 played 52%
eeeee
eeWBB
BeWeW
eeeeE
AN
44B9:32B7.
eeeee pro open shape seen 423 times, reply 5,4 played 42%
eeeee
eeWee
eeWBe
eWBWE
AN
54B8:43B7:55B7.
eeeee pro open shape seen 422 times, reply 2,3 played 90%
eeeee
eeWee
eeBWW
eeBBE
AN
23B9.
eeeee pro open shape seen 422 times, reply 4,3 played 63%
eeeee
eeWee
eeWBe
WeeeE
AN
43B9.
eeeee pro open shape seen 421 times, reply 3,2 played 86%
eeeee
BBWeW
WWeee
eeeeE
AN
32B9.
eeeee pro open shape seen 420 times, reply 2,3 played 59%
eeeee
eeWee
eeBWe
BeBWE
AN
23B9.
eeeee pro open shape seen 419 times, reply 2,3 played 37%
eeeee
eeWee
eWBWe
eeBWE
AN
23B8:25B8:43B7.
eeeee pro edge shape seen 419 times, reply 2,2 played 93%
eeeee
eWBBB
eeWWe
eeeeE
EN
22B9.
eeeee pro edge shape seen 416 times, reply 2,4 played 67%
eeBee
eWWBe
eeBWe
eeBWE
EN
24B9:22B7.
eeeee pro open shape seen 415 times, reply 3,5 played 57%
eeeee
eeWBe
eeWBe
eeeBE
AN
35B9:32B7.
eeeee pro open shape seen 415 times, reply 3,4 played 56%
eeeee
eeWBe
eBeWB
eeeWE
AN
34B9:42B7.
eeeee pro open shape seen 414 times, reply 5,2 played 35%
eeeee
eeWee
eeeBe
eWeeB
AN
52B8:43B7:42B7.
eeeee pro open shape seen 413 times, reply 3,2 played 48%
eeeee
eeWBB
eeWBW
eeeWE
AN
32B8:35B7:55B7.
eeeee pro open shape seen 412 times, reply 2,4 played 92%
eeeee
eeWBe
eeBWW
eeWBB
AN
24B9.
eeeee pro open shape seen 411 times, reply 3,4 played 54%
eeeee
eeWee
eeeBe
WWeeE
AN
34B9:43B8.
eeeee pro open shape seen 411 times, reply 2,4 played 80%
eeeee
eeWee
eeBWW
BeeBB
AN
24B9.
eeeee pro open shape seen 411 times, reply 2,5 played 44%
eeBee
eWWWe
eeeee
eeeBE
AN
25B8.
eeeee pro open shape seen 409 times, reply 5,5 played 63%
eeeee
eeWeB
eeWee
eeeeE
AN
55B9:45B7.
eeeee pro open shape seen 408 times, reply 3,2 played 43%
eeeee
eeWBe
eeeee
BeeWE
AN
32B8:42B7:34B7.
eeeee pro open shape seen 406 times, reply 2,3 played 46%
eeeeB
eeWee
eBeee
eeeeE
AN
23B8:34B7.
eeeee pro open shape seen 406 times, reply 2,2 played 76%
eeBeB
eBWee
eBWee
eWWeE
AN
22B9:43B7.
eeeee pro edge shape seen 403 times, reply 4,2 played 46%
eeBee
eWWBe
eeBWe
eeeWE
EN
42B8:53B7.
eeeee pro open shape seen 401 times, reply 5,4 played 34%
eeeee
eeWBB
eWeWe
eeeeE
AN
54B8:35B7.
eeeee pro edge shape seen 401 times, reply 3,2 played 42%
eeeee
eWBee
eeeee
eeWBE
EN
32B8:22B8.
eeeee pro open shape seen 401 times, reply 2,4 played 40%
eeeee
eWWWe
eeBee
eeeBE
AN
24B8:15B7:54B7.
eeeee pro edge shape seen 401 times, reply 2,4 played 99%
eeBBB
eWWWB
eeBBW
eeeeE
EN
24B9.
eeeee pro open shape seen 400 times, reply 4,2 played 45%
eeeee
eeWee
eeWBB
eeBWW
AN
42B8:52B7:25B7.
eeeee pro open shape seen 396 times, reply 5,4 played 63%
eeeee
eWWBB
eeeWe
eeeeE
AN
54B9.
eeWee pro edge shape seen 395 times, reply 4,3 played 68%
eeeee
eWBee
eeWBe
eeWBE
EN
43B9:22B7.
eeeee pro open shape seen 393 times, reply 4,4 played 25%
eeeee
eeWee
eeeee
eBeeB
AN
44B7.
eeeee pro edge shape seen 393 times, reply 4,4 played 79%
eeeee
eWeWe
eBWee
eeBeE
EN
44B9.
eeeee pro open shape seen 391 times, reply 4,2 played 46%
eeeee
eeWBe
eeeWB
eWeWB
AN
42B8:32B8.
eeeee pro edge shape seen 388 times, reply 3,3 played 95%
eeBee
eWeee
eBWee
eeeeE
EN
33B9.
eeeee pro open shape seen 387 times, reply 2,4 played 41%
eeeee
eeWee
eeeee
eBWeW
AN
24B8:34B7.
eeeee pro open shape seen 386 times, reply 4,3 played 27%
eeeee
eeWee
eWeeB
eeeeE
AN
43B7:42B7.
eeeee pro open shape seen 385 times, reply 2,4 played 43%
eeeee
eeWee
eeBWe
eeeeB
AN
24B8.
eeeee pro open shape seen 384 times, reply 5,1 played 43%
eeeee
eeWeB
eeeee
BeWeB
AN
51B8:13B8.
eeeee pro edge shape seen 384 times, reply 2,5 played 28%
eeeee
eWeBe
eeeee
eeeBE
EN
25B7.
eeeee pro open shape seen 384 times, reply 5,4 played 82%
eeeee
eWWWB
WBeBe
eBeeE
AN
54B9.
eeeee pro open shape seen 382 times, reply 2,4 played 51%
eeeee
eeWee
eeeBe
WeBeE
AN
24B9:43B8.
eeeee pro open shape seen 382 times, reply 2,4 played 34%
eeeee
eeWee
eeBWe
eeeBB
AN
24B8:43B8.
eeeee pro open shape seen 381 times, reply 4,2 played 47%
eeeee
eeWBe
eeBWB
eeBWW
AN
42B8:23B7.
eeeee pro open shape seen 379 times, reply 3,4 played 21%
eeeee
eeWee
eBeeB
eeeWE
AN
34B7:23B7:53B7.
eeeee pro open shape seen 377 times, reply 1,3 played 29%
eeeee
eeWee
eeeeW
eBeeE
AN
13B7:23B7.
eeeee pro open shape seen 377 times, reply 5,4 played 53%
eeeee
eeWee
eeBWe
eWWBE
AN
54B9:24B8.
eeeee pro open shape seen 375 times, reply 4,2 played 63%
eeeee
eeWBe
eWeWB
eeeWB
AN
42B9:53B7.
eeeee pro open shape seen 372 times, reply 4,2 played 43%
eeeee
eeWBe
eWeee
eeBeE
AN
42B8:32B7:34B7.
eeeee pro open shape seen 370 times, reply 5,2 played 35%
eeeBe
eWWWB
eeWBe
eeeeE
AN
52B8:45B8:54B7.
eeeee pro open shape seen 369 times, reply 3,2 played 100%
eeeee
BBWBB
eWWWW
eeeeE
AN
32B9.
eeeee pro open shape seen 368 times, reply 4,4 played 85%
eeeee
eWWeW
eeBee
BeeeE
AN
44B9.
eeeee pro open shape seen 365 times, reply 2,4 played 38%
eeeee
eeWee
eeBWe
eeeWE
AN
24B8:23B7.
eeeee pro open shape seen 365 times, reply 2,3 played 61%
eeeee
eeWee
eBWeW
eBeeE
AN
23B9:12B7.
eeeee pro open shape seen 364 times, reply 2,4 played 49%
eeeee
eeWee
eeeWe
eeWBB
AN
24B8:54B7.
eeeee pro open shape seen 363 times, reply 4,2 played 55%
eeeee
eeWBe
eeWBW
eeWWB
AN
42B9:53B7.
eeeee pro edge shape seen 363 times, reply 2,2 played 99%
eeeee
eWBBe
eeWBe
eeWBE
EN
22B9.
eeeee pro open shape seen 361 times, reply 3,2 played 55%
eeeee
eeWBe
eeeee
WeeWE
AN
32B9:42B7.
eeeee pro open shape seen 361 times, reply 4,2 played 40%
eeeee
eeWBe
eeWee
BeeeE
AN
42B8:32B7.
eeeee pro open shape seen 357 times, reply 2,3 played 28%
eeeee
eeWee
eBWBe
eeBWB
AN
23B7:43B7:25B7.
eeeee pro open shape seen 357 times, reply 4,2 played 77%
eeeee
eeWBe
eeWBe
eeWeB
AN
42B9.
eeeee pro open shape seen 356 times, reply 5,1 played 20%
eeeee
eeWBe
BeWee
eeeeW
AN
51B7:32B7:44B7:42B7.
eeeee pro open shape seen 356 times, reply 2,5 played 51%
eeeee
eeWWW
eBWBe
eeBeE
AN
25B9:15B7.
eeeee pro open shape seen 356 times, reply 4,3 played 94%
eeeBe
eWWee
eeBWe
eeeeE
AN
43B9.
eeeee pro open shape seen 356 times, reply 2,4 played 52%
eeeWe
BeWee
eeBWe
eeeBE
AN
24B9:54B8.
eeeee pro open shape seen 355 times, reply 1,5 played 57%
eeeee
eeWee
eBWBe
eWBWW
AN
15B9:23B7.
eeeee pro open shape seen 354 times, reply 1,2 played 31%
eeeeB
eeWee
BeeWe
eeeeE
AN
12B8:55B7.
eeeee pro open shape seen 353 times, reply 3,4 played 75%
eeeee
eeWee
eeeBB
eBBWW
AN
34B9.
eeeee pro open shape seen 352 times, reply 4,2 played 22%
eeeee
eeWBe
eeBWB
eeeWE
AN
42B7:32B7:35B7.
eeeee pro open shape seen 352 times, reply 2,4 played 67%
eeeee
eBWeB
eeWee
eeeWE
AN
24B9:32B7.
eeeee pro edge shape seen 351 times, reply 2,5 played 55%
eeeee
eWeee
eBWeW
eeeeE
EN
25B9:35B8.
eeeee pro open shape seen 351 times, reply 5,4 played 39%
eeeBe
eeWWB
eeeee
BeeWE
AN
54B8:55B7.
eeeee pro open shape seen 350 times, reply 1,3 played 23%
eeeee
eeWee
eeWBe
eBBWW
AN
13B7:14B7.
eeeee pro open shape seen 349 times, reply 3,5 played 30%
eeeee
eeWee
eeeWe
eeeeE
AN
35B8:13B7:55B7.
eeeee pro open shape seen 349 times, reply 2,3 played 67%
eeeee
eeWee
eBWeW
eBBWE
AN
23B9:22B7.
eeeee pro edge shape seen 349 times, reply 3,5 played 46%
eeeee
eWeee
eBWee
eeeeE
EN
35B8:25B7:33B7.
eeeee pro open shape seen 349 times, reply 3,2 played 82%
eeeee
BeWBB
eeeWW
eeeeE
AN
32B9.
eeeee pro edge shape seen 347 times, reply 5,5 played 61%
eeeee
eWeWe
eeeee
eeBeE
EN
55B9.
eeeee pro open shape seen 346 times, reply 4,1 played 28%
eeeee
eWWBB
eeeWW
eeeeE
AN
41B7:55B7.
eeeee pro open shape seen 342 times, reply 4,3 played 27%
eeeee
eeWeB
eeeee
eWeBE
AN
43B7:51B7.
eeeee pro open shape seen 342 times, reply 4,2 played 57%
eeeee
eeWBe
eeWWB
eeWBW
AN
42B9:53B8.
eeeee pro open shape seen 341 times, reply 3,4 played 39%
eeeee
eeWBe
eeeWB
eBeWB
AN
34B8:42B8.
eeeee pro edge shape seen 341 times, reply 2,5 played 89%
eeeee
eWeee
eBWWB
eeBBW
EN
25B9.
eeeee pro open shape seen 340 times, reply 3,4 played 46%
eeeee
eeWBe
eBeWB
eeeWB
AN
34B8:42B8.
eeeee pro edge shape seen 340 times, reply 3,2 played 53%
eeeee
eWBeB
eeWee
eeeeB
EN
32B9:44B8.
eeeee pro edge shape seen 340 times, reply 2,2 played 81%
eeeee
eWBBe
eeWWB
eeeeE
EN
22B9.
eeeee pro open shape seen 339 times, reply 2,3 played 21%
eeeee
eeWee
eeeee
eBeeW
AN
23B7:44B7:13B7.
eeeee pro open shape seen 339 times, reply 3,5 played 97%
eeeee
eeWee
eWBWW
eeeBB
AN
35B9.
eeeee pro open shape seen 338 times, reply 2,4 played 47%
eeeee
eBWeB
eeWee
eeeeW
AN
24B8:32B8.
eeeee pro open shape seen 338 times, reply 2,4 played 95%
eWeeB
eBWee
eeeee
WeeeE
AN
24B9.
eeeee pro open shape seen 337 times, reply 4,2 played 47%
eeeee
eeWBe
eeWBe
eWeWB
AN
42B8:32B8.
eeeee pro open shape seen 335 times, reply 4,3 played 41%
eeeee
eeWee
eeeBe
eeBeB
AN
43B8:25B7.
eeeee pro open shape seen 335 times, reply 5,2 played 29%
eeeee
eeWeB
eeeeW
eeWeW
AN
52B7:43B7.
eeeee pro open shape seen 334 times, reply 2,3 played 44%
eeeee
eeWeW
eBeee
eeeeB
AN
23B8:34B8.
eeeee pro open shape seen 334 times, reply 2,3 played 43%
eeeee
eeWWe
eBeBe
eeBeE
AN
23B8:54B7:15B7.
eeeee pro open shape seen 334 times, reply 2,2 played 42%
eeeWe
eBWee
eBWee
eeeeE
AN
22B8:21B8.
eeeee pro open shape seen 333 times, reply 2,4 played 65%
eeeee
eeWBe
eeBWW
eeWBW
AN
24B9:25B8.
eeeee pro edge shape seen 333 times, reply 3,4 played 98%
eeeee
eWeWe
eBeee
eeeWE
EN
34B9.
eeeee pro open shape seen 332 times, reply 3,4 played 49%
eeeee
eBWeW
eeeeB
eeeeE
AN
34B8:32B7.
eeeee pro open shape seen 331 times, reply 5,1 played 23%
eeeee
eeWeB
eeeee
BeWeE
AN
51B7:13B7.
eeeee pro open shape seen 331 times, reply 2,4 played 95%
eeeee
eeWBe
eeBWe
eBWWE
AN
24B9.
eeeee pro open shape seen 329 times, reply 2,4 played 74%
eeeee
eeWee
eeBWe
WeWBE
AN
24B9:25B7.
eeeee pro open shape seen 329 times, reply 4,5 played 68%
eeeee
eeWeW
eBWee
eeBeW
AN
45B9:23B7.
eeeee pro open shape seen 326 times, reply 4,2 played 33%
eeeee
eeWBe
WeWee
eeeeE
AN
42B8:32B7:44B7.
eeeee pro edge shape seen 326 times, reply 3,2 played 100%
eeeBB
eWBWW
eeWee
eeeeE
EN
32B9.
eeBee pro edge shape seen 326 times, reply 5,2 played 86%
eeeee
eWWee
eeeBe
eeWBE
EN
52B9.
eeeee pro open shape seen 325 times, reply 4,3 played 36%
eeeee
eeWee
eeBWe
BeeBE
AN
43B8:24B8:54B7.
eeeee pro open shape seen 325 times, reply 2,3 played 73%
eeeee
eeWee
WeBeW
eeeeE
AN
23B9:24B7.
eeeee pro open shape seen 325 times, reply 4,5 played 68%
eeWee
eWWWB
eBWBe
eeBeE
AN
45B9:55B7.
eeeee pro open shape seen 324 times, reply 4,3 played 56%
eeeee
eeWee
eeeBe
eeeBE
AN
43B9.
eeeee pro open shape seen 324 times, reply 2,3 played 66%
eeeee
eeWee
eBWeB
eeBeE
AN
23B9:45B7.
eeeee pro open shape seen 324 times, reply 4,2 played 36%
eeeee
eeWBe
WeWBe
eeeeE
AN
42B8:32B7:45B7.
eeeee pro edge shape seen 324 times, reply 4,5 played 77%
eeeee
eWWee
eeBWe
eeBeE
EN
45B9.
eeeee pro edge shape seen 323 times, reply 3,3 played 57%
eeeee
eWeee
eBWee
eeeeW
EN
33B9:25B8.
eeeee pro open shape seen 322 times, reply 2,5 played 35%
eeeee
eeWBB
eeWBW
eeeWW
AN
25B8:32B7.
eeeee pro open shape seen 321 times, reply 4,5 played 61%
eeeee
eeWBe
eeBWe
eBWeW
AN
45B9:24B8.
eeeee pro open shape seen 321 times, reply 2,3 played 34%
eeeee
eeWBe
BeBWe
eeeeE
AN
23B8:32B7.
eeeee pro open shape seen 320 times, reply 2,3 played 55%
eeeee
eeWee
eBWeB
eBWeE
AN
23B9.
eeeee pro open shape seen 319 times, reply 2,3 played 40%
eeeee
eeWee
eBWBe
eBBWE
AN
23B8:43B7:54B7.
eeeee pro open shape seen 319 times, reply 2,3 played 62%
eeeee
eeWeW
eeBee
eeeBW
AN
23B9:43B7.
eeeee pro open shape seen 317 times, reply 4,2 played 75%
eeeee
eeWBe
eeWWB
eeeBW
AN
42B9.
eeeee pro open shape seen 316 times, reply 1,5 played 27%
eeeee
eeWee
eeeeW
eeBeB
AN
15B7:25B7.
eeeee pro open shape seen 316 times, reply 3,2 played 53%
eeeee
eeWBB
eeWWB
eeeeW
AN
32B9:41B7.
eeeee pro open shape seen 315 times, reply 2,3 played 34%
eeeee
eeWee
eBWeW
eeeeE
AN
23B8:25B7:35B7.
eeeee pro open shape seen 315 times, reply 2,3 played 86%
eeeee
eeWeW
eeBWe
eeBWE
AN
23B9.
eeeee pro open shape seen 314 times, reply 2,3 played 61%
eeeee
eeWee
eWBWe
eeBeE
AN
23B9:25B8.
eeeee pro edge shape seen 314 times, reply 2,2 played 47%
eeeee
eWBee
eeeeB
eeWeE
EN
22B8:24B8.
eeeee pro open shape seen 314 times, reply 2,4 played 35%
eeeee
eWWWe
eeBee
eeeeE
AN
24B8:15B8.
eeeee pro open shape seen 314 times, reply 5,4 played 91%
eeeWe
eBWeW
eeBWe
eeeBE
AN
54B9.
eeeee pro open shape seen 314 times, reply 5,2 played 44%
eeBWe
eWWBe
eeeee
eeeBE
AN
52B8:22B7:41B7.
eeeee pro open shape seen 313 times, reply 4,4 played 69%
eeeee
eeWBe
eWeee
eeeWE
AN
44B9.
eeeee pro open shape seen 312 times, reply 2,3 played 72%
eeeee
eeWee
eeBeW
eeeBE
AN
23B9.
eeeee pro open shape seen 312 times, reply 2,4 played 32%
eeeee
eeWee
eeBWe
eWeeE
AN
24B8:35B7.
eeeee pro open shape seen 312 times, reply 2,4 played 99%
eeeee
eeWee
eeBWW
eBWBB
AN
24B9.
eeeee pro open shape seen 312 times, reply 2,5 played 63%
eeeee
eeWWe
eWBee
eeeBE
AN
25B9:23B7.
eeeee pro open shape seen 312 times, reply 4,5 played 89%
eeeBe
eeWee
eBWee
eeBeW
AN
45B9.
eeeee pro edge shape seen 312 times, reply 2,4 played 75%
eBWee
eWBWe
eeBWe
eeBWE
EN
24B9:42B7.
eeeee pro edge shape seen 310 times, reply 2,2 played 99%
eeeee
eWBBe
eeWBe
eeWeE
EN
22B9.
eeeee pro edge shape seen 309 times, reply 3,2 played 44%
eeeee
eWBee
eWBee
eeeeE
EN
32B8:22B8.
eeeee pro open shape seen 308 times, reply 2,5 played 45%
eeeee
eeWee
eeWBB
eeBWE
AN
25B8.
eeeee pro open shape seen 307 times, reply 3,4 played 57%
eeeee
eeWWe
WeeBB
eeeeE
AN
34B9:53B7.
eeeee pro edge shape seen 307 times, reply 2,5 played 95%
eeeee
eWeee
eWBBe
eeeeE
EN
25B9.
eeeee pro edge shape seen 306 times, reply 4,4 played 89%
eeeee
eWeee
eBWee
eWBBE
EN
44B9.
eeeee pro open shape seen 305 times, reply 5,4 played 31%
eeeee
eeWeW
eeeee
eBeBE
AN
54B8:13B7.
eeeee pro edge shape seen 305 times, reply 4,4 played 39%
eeeee
eWBee
eeWeB
eeeWW
EN
44B8:22B7:43B7.
eeeee pro open shape seen 303 times, reply 3,5 played 32%
eeeee
eeWBB
eWeWW
eeeeE
AN
35B8:32B7:41B7.
eeeee pro edge shape seen 302 times, reply 2,2 played 70%
eeeee
eWBeB
eeeee
eeWeE
EN
22B9:24B7.
eeeee pro open shape seen 302 times, reply 4,3 played 94%
eeeBe
eeWee
eWeBe
eWBeE
AN
43B9.
eeeee pro open shape seen 301 times, reply 2,4 played 44%
eeeee
eeWeW
eeBee
eeeWE
AN
24B8:44B7:23B7.
eeeee pro open shape seen 301 times, reply 3,2 played 46%
eeeee
eeWBe
eeeee
WeWeB
AN
32B8:42B8.
eeeee pro open shape seen 300 times, reply 3,4 played 84%
eeeee
eeWeW
eBeBe
eeeeB
AN
34B9.
eeeee pro open shape seen 299 times, reply 3,4 played 76%
eeeee
eeWBe
eBeWB
eeeeE
AN
34B9.
eeeee pro open shape seen 298 times, reply 3,2 played 51%
eeeee
eeWBe
eeWee
eWeeE
AN
32B9:44B7:42B7.
eeeee pro open shape seen 297 times, reply 5,1 played 15%
eeeee
eeWeB
eeeee
eWeeE
AN
51B7.
eeeee pro open shape seen 297 times, reply 5,5 played 26%
eeeee
eeWBe
eeWBW
eeBWE
AN
55B7:32B7:42B7:53B7.
eeeee pro open shape seen 294 times, reply 4,2 played 31%
eeeee
eeWBe
eeeee
eWeeE
AN
42B8:34B7:32B7:44B7.
eeeee pro open shape seen 294 times, reply 3,4 played 70%
eeeee
BeWWW
eeeBB
eeeeE
AN
34B9:25B7.
eeeee pro open shape seen 294 times, reply 2,4 played 46%
eeeWe
eBWee
eeeee
eeWeE
AN
24B8:31B7.
eeeee pro open shape seen 292 times, reply 2,3 played 52%
eeeee
eeWBe
eeBWB
eeBWE
AN
23B9:42B8.
eeeee pro open shape seen 292 times, reply 3,2 played 53%
eeeee
eeWBe
eWeeB
eeeeE
AN
32B9:42B7.
eeeee pro open shape seen 291 times, reply 3,5 played 39%
eeeee
eeWWe
eeWBB
eeeWB
AN
35B8:53B7:52B7.
eeeee pro open shape seen 291 times, reply 3,2 played 49%
eeeBe
eBWee
BWeWe
eeeeE
AN
32B8:25B8.
eeeee pro open shape seen 291 times, reply 3,2 played 85%
eeeBe
eBWeB
eeeWe
eeeeE
AN
32B9.
eeeee pro open shape seen 290 times, reply 4,1 played 24%
eeeee
eeWeB
eeeee
eeWWW
AN
41B7:51B7:32B7.
eeeee pro open shape seen 290 times, reply 5,5 played 39%
eeeee
eeWWe
eeWBB
eeBWE
AN
55B8:53B8:25B7.
eeeee pro open shape seen 290 times, reply 4,3 played 56%
eeeBe
eeWee
eeBee
WeeeE
AN
43B9:23B7.
eeeee pro edge shape seen 289 times, reply 3,3 played 65%
eeeee
eWeee
eeBee
eeeeE
EN
33B9:24B7.
eeeee pro open shape seen 288 times, reply 2,4 played 44%
eeeee
eeWee
eeeee
eBWWW
AN
24B8:23B7.
eeeee pro open shape seen 288 times, reply 3,2 played 29%
eeeee
eeWBe
eeeee
eBWWE
AN
32B7:24B7:42B7.
eeeee pro open shape seen 287 times, reply 1,5 played 29%
eeeee
eeWee
eWBWe
eBBWE
AN
15B7:23B7:14B7:43B7.
eeeee pro open shape seen 286 times, reply 2,3 played 77%
eeeee
eeWWe
eeBWe
eBeBW
AN
23B9.
eeeee pro edge shape seen 286 times, reply 4,5 played 47%
eeeee
eWBee
eWBWe
eBWeE
EN
45B8:32B7:43B7.
eeeee pro edge shape seen 286 times, reply 4,2 played 69%
eeWee
eWBBe
eWWBe
eWBeE
EN
42B9.
eeeee pro edge shape seen 285 times, reply 3,2 played 60%
eeeee
eWBee
eWBee
eeWBB
EN
32B9:31B7.
eeeee pro open shape seen 284 times, reply 3,4 played 62%
eeeee
eeWee
eeeBB
BBBWW
AN
34B9.
eeeee pro open shape seen 284 times, reply 4,2 played 99%
eeeeB
eWWBW
eeBWe
eeeeE
AN
42B9.
eeeee pro open shape seen 283 times, reply 4,5 played 16%
eeeee
eeWee
eeeee
eeWeW
AN
45B7:24B7.
eeeee pro open shape seen 283 times, reply 2,3 played 88%
eeeee
eeWee
eeBWW
eeBeE
AN
23B9.
eeeee pro open shape seen 283 times, reply 5,4 played 83%
eeeee
eBWeB
eWeWe
eeeeE
AN
54B9.
eeeee pro open shape seen 283 times, reply 4,3 played 66%
eeeee
eWWeB
eBBee
eeeeE
AN
43B9.
eeeee pro open shape seen 283 times, reply 4,4 played 62%
eeeee
eWWeW
eBBeB
eeeeE
AN
44B9:43B8.
eeeee pro open shape seen 283 times, reply 4,3 played 83%
eeeee
BWWeW
WBBee
eeeeE
AN
43B9.
eeeee pro open shape seen 282 times, reply 4,3 played 18%
eeeee
eeWee
eeeeW
eeBBB
AN
43B7:25B7.
eeeee pro edge shape seen 282 times, reply 2,2 played 50%
eeeee
eWeBe
eeeeB
eeWeE
EN
22B9:32B7.
eeeee pro edge shape seen 282 times, reply 3,3 played 52%
eeBee
eWeee
eeeee
eeWeE
EN
33B9:22B8.
eeeee pro open shape seen 281 times, reply 2,3 played 49%
eeeee
eeWee
eBeeW
eeBeE
AN
23B8:44B8.
eeeee pro open shape seen 281 times, reply 4,2 played 69%
eeeee
eeWBe
eeWee
eeeWB
AN
42B9.
eeeee pro open shape seen 281 times, reply 2,4 played 75%
eeeWe
eBWee
eeBWe
eeeeE
AN
24B9.
eeeee pro open shape seen 280 times, reply 4,2 played 47%
eeeee
eeWee
eeeeB
eeWBE
AN
42B8:52B7.
eeeee pro open shape seen 280 times, reply 4,3 played 56%
eeeee
eeWee
eeWBe
eWBeB
AN
43B9.
eeeee pro open shape seen 280 times, reply 2,3 played 41%
eeeee
eeWee
BeeeW
eeeeE
AN
23B8:22B7.
eeeee pro edge shape seen 280 times, reply 2,5 played 96%
eeeee
eWeee
eBWWW
eeBBB
EN
25B9.
eeeee pro open shape seen 278 times, reply 2,5 played 38%
eeeee
eeWee
eBWeW
eeBeB
AN
25B8:23B8:15B7.
eeeee pro open shape seen 278 times, reply 4,1 played 53%
eeWBe
eWWWB
eeeBe
BeeeE
AN
41B9:52B7.
eeeee pro open shape seen 277 times, reply 4,4 played 19%
eeeee
eeWee
eeeee
eeeBW
AN
44B7:43B7.
eeeee pro open shape seen 277 times, reply 2,4 played 25%
eeeee
eeWeB
eeeeB
eeWeE
AN
24B7:52B7.
eeeee pro open shape seen 277 times, reply 4,5 played 88%
eeeee
eeWeW
eeBWB
eeeeB
AN
45B9.
eeeee pro open shape seen 277 times, reply 4,2 played 89%
eeeee
eeWBW
eeWBB
eeeWW
AN
42B9.
eeeee pro open shape seen 276 times, reply 3,2 played 40%
eeeee
eBWeB
eWBee
eeeeE
AN
32B8:25B7.
eeeee pro open shape seen 276 times, reply 3,2 played 82%
eeeeB
eBWee
eeWeB
eeeeE
AN
32B9.
eeeee pro edge shape seen 276 times, reply 2,4 played 65%
eeWee
eWBBe
eeeee
eeWeW
EN
24B9:42B8.
eeeee pro edge shape seen 276 times, reply 2,4 played 60%
eBWee
eWBeW
eeeee
eeeBE
EN
24B9:42B7.
eeeee pro open shape seen 274 times, reply 2,4 played 90%
eeeee
eeWBe
BeBWe
eBWeE
AN
24B9.
eeeee pro open shape seen 273 times, reply 4,5 played 52%
eeeee
eeWee
eBWBW
eWBeE
AN
45B9:43B8.
eeeee pro open shape seen 273 times, reply 2,5 played 59%
eeeee
eeWWe
eeWBB
eeBeE
AN
25B9:45B7.
eeeee pro open shape seen 273 times, reply 3,4 played 57%
eeeee
eeWWB
eBeBe
eeeeE
AN
34B9:54B8.
eeeee pro open shape seen 272 times, reply 2,4 played 72%
eeeee
eeWeW
eeBWe
eeWBW
AN
24B9:25B7.
eeeee pro open shape seen 272 times, reply 3,5 played 39%
eeeee
eeWBe
eBWBW
eeeWB
AN
35B8:52B7:42B7.
eeeee pro edge shape seen 271 times, reply 2,2 played 69%
eeeee
eWBBW
eeWWB
eeeeB
EN
22B9.
eeeee pro open shape seen 270 times, reply 3,4 played 50%
eeeee
eeWeB
eBeBe
eeeeE
AN
34B9.
eeeee pro open shape seen 270 times, reply 4,2 played 77%
eeeee
eeWBe
eeWee
eeeBE
AN
42B9.
eeeee pro open shape seen 270 times, reply 2,3 played 41%
eeeee
eeWWW
eWBeB
eeBeE
AN
23B8:25B8:14B7.
eeeee pro open shape seen 270 times, reply 2,3 played 89%
eBeBe
eeWee
eBeWe
eeeeE
AN
23B9.
eeeee pro open shape seen 269 times, reply 2,3 played 34%
eeeee
eeWBB
eeBWB
eeBWW
AN
23B8:32B8.
eeeee pro open shape seen 268 times, reply 2,3 played 66%
eeeee
eeWeW
eBeee
eeeeW
AN
23B9.
eeeee pro open shape seen 267 times, reply 2,3 played 26%
eeeee
eeWee
eeeee
eBBWE
AN
23B7:13B7:44B7.
eeeee pro open shape seen 266 times, reply 3,4 played 57%
eeeee
eeWee
eeeBe
eeWBW
AN
34B9:43B7.
eeeee pro open shape seen 266 times, reply 2,4 played 82%
eeeee
eeWee
eeBWW
eWWBB
AN
24B9.
eeeee pro open shape seen 266 times, reply 2,3 played 34%
eeeee
eeWee
eBeeB
eeeWW
AN
23B8:34B7.
eeeee pro open shape seen 266 times, reply 3,2 played 50%
eeeee
eeWBe
BeWBe
eeeeE
AN
32B9:35B7:45B7.
eeeee pro edge shape seen 266 times, reply 3,2 played 90%
eeeee
eWBWe
eBWee
eeeeE
EN
32B9.
eeeee pro edge shape seen 265 times, reply 2,4 played 75%
eeWWe
eWBBe
eeWBe
eeWBE
EN
24B9:22B7.
eeeee pro open shape seen 264 times, reply 4,3 played 40%
eeeee
eeWee
eeeBe
BWWBE
AN
43B8.
eeeee pro open shape seen 264 times, reply 3,4 played 37%
eeeee
eeWee
eBeeB
eeeWB
AN
34B8:23B7.
eeeee pro open shape seen 264 times, reply 4,2 played 63%
eeeee
eeWBe
BeWBe
eeWeE
AN
42B9.
eeeee pro edge shape seen 264 times, reply 3,2 played 96%
eeeee
eWBeB
eeWBe
eeWeE
EN
32B9.
eeeee pro open shape seen 263 times, reply 2,3 played 49%
eeeee
eeWeW
eWBee
eeBeW
AN
23B8:25B8.
eeeee pro edge shape seen 263 times, reply 2,2 played 99%
eeeeB
eWBBW
eeWWW
eeeeE
EN
22B9.
eeeee pro open shape seen 262 times, reply 3,4 played 27%
eeeee
eeWeB
eeeeB
eeBBW
AN
34B7:23B7.
eeeee pro open shape seen 262 times, reply 3,2 played 48%
eeeBe
eeWee
eeeee
BeWeE
AN
32B8:13B7.
eeeee pro open shape seen 261 times, reply 4,3 played 54%
eeeee
eeWee
eeeBe
BWeeE
AN
43B9:42B7.
eeeee pro open shape seen 261 times, reply 4,2 played 39%
eeeee
eeWBe
eeWee
WeeeE
AN
42B8:32B7:44B7.
eeeee pro open shape seen 261 times, reply 3,4 played 94%
eeeee
eeWBe
eBeWB
eeeeW
AN
34B9.
eeeee pro edge shape seen 261 times, reply 5,5 played 74%
eeBBe
eWWee
eeeWe
eeBeE
EN
55B9:45B7.
eeeee pro open shape seen 260 times, reply 4,4 played 51%
eeeee
eeWeB
eWBee
eBeeE
AN
44B9:23B7.
eeeee pro open shape seen 260 times, reply 3,4 played 38%
eeeee
eeWeB
Beeee
eeeeB
AN
34B8:35B7.
eeeee pro open shape seen 260 times, reply 1,2 played 40%
eeeBe
eeWee
BeeWe
eeeeE
AN
12B8:32B8.
eeeee pro open shape seen 260 times, reply 3,2 played 73%
eeeBe
eBWee
eeeWe
eeeeE
AN
32B9.
eeeee pro open shape seen 259 times, reply 2,4 played 91%
eeeee
eeWee
eeBWe
BBWeE
AN
24B9.
eeeee pro open shape seen 259 times, reply 5,4 played 36%
eeeee
eeWee
eeWBe
BeBWE
AN
54B8:55B8.
eeeee pro open shape seen 259 times, reply 2,3 played 42%
eeeee
eeWee
eBWeW
eWBWE
AN
23B8:14B8:15B7.
eeeee pro open shape seen 259 times, reply 3,4 played 51%
eeeee
eeWBe
BeeWB
eeeeE
AN
34B9:45B7.
eeeee pro open shape seen 259 times, reply 4,2 played 71%
eeeee
eeWBW
WeBWe
eeeeE
AN
42B9:23B7.
eeeee pro open shape seen 258 times, reply 1,4 played 25%
eeeee
eeWee
eeeWe
eBBWE
AN
14B7:13B7:23B7.
eeeee pro open shape seen 258 times, reply 2,3 played 33%
eeeee
eeWee
eBWBe
eBWBW
AN
23B8:43B8:54B7.
eeeee pro open shape seen 258 times, reply 4,4 played 60%
eeeee
eeWeB
eWBee
eeeeE
AN
44B9.
eeeee pro edge shape seen 258 times, reply 3,3 played 43%
eeeee
eWeee
eBeWe
eeeeE
EN
33B8:34B8.
eeeee pro edge shape seen 258 times, reply 4,4 played 98%
eeeee
eWeWW
eBWeB
eeBeE
EN
44B9.
eeeee pro edge shape seen 258 times, reply 2,2 played 84%
eeBee
eWeee
eeWee
eeeeE
EN
22B9.
eeeee pro open shape seen 257 times, reply 4,1 played 28%
eeeee
eeWeB
eeeee
eeWWB
AN
41B7:51B7.
eeeee pro open shape seen 257 times, reply 2,4 played 42%
eeeee
eeWeW
eeBWe
eeeBB
AN
24B8:23B8.
eeeee pro open shape seen 257 times, reply 4,3 played 93%
eeeBe
WeWee
eeBWe
eeeeE
AN
43B9.
eeeee pro open shape seen 256 times, reply 4,3 played 66%
eeeee
eeWee
eeWBe
eWeBE
AN
43B9.
eeeee pro open shape seen 256 times, reply 2,3 played 33%
eeeee
eeWeW
WeBeW
eeeeE
AN
23B8:24B7:35B7.
eeeee pro open shape seen 256 times, reply 3,2 played 76%
eeeeB
eBWee
eeeWe
eeeeE
AN
32B9.
eeeee pro open shape seen 255 times, reply 2,3 played 61%
eeeee
eeWee
eBeWe
eBWeE
AN
23B9.
eeeee pro open shape seen 255 times, reply 4,5 played 69%
eeeee
eeWee
eBWBe
eWBeW
AN
45B9.
eeeee pro open shape seen 254 times, reply 1,3 played 42%
eeeee
eeWee
eeeee
BeWeW
AN
13B8.
eeeee pro edge shape seen 254 times, reply 2,5 played 83%
eeeee
eWeee
eBWee
eeeWE
EN
25B9.
eeeee pro open shape seen 254 times, reply 2,3 played 48%
eeeeB
eeWee
eBeeW
eeeeE
AN
23B8:34B7.
eeeee pro open shape seen 254 times, reply 4,3 played 72%
eeeBe
WeWee
eeeBe
WeeeE
AN
43B9.
eeeee pro open shape seen 253 times, reply 4,3 played 64%
eeeee
eeWee
eWBeB
eWBeE
AN
43B9.
eeeee pro open shape seen 252 times, reply 4,3 played 62%
eeeee
eeWee
eeeBe
eeeBW
AN
43B9.
eeeee pro open shape seen 252 times, reply 4,3 played 54%
eeeee
eeWee
eBWBW
WWBeE
AN
43B9:45B7:55B7.
eeeee pro open shape seen 252 times, reply 2,3 played 38%
eeeee
eeWeW
eeeee
eBeWE
AN
23B8:13B7.
eeeee pro open shape seen 252 times, reply 3,5 played 77%
eeeee
eeWWW
WeBeB
eeeeE
AN
35B9:24B7.
eeeee pro open shape seen 251 times, reply 5,2 played 32%
eeeee
eeWee
eeeeB
WeeWW
AN
52B8:51B8.
eeeBe pro edge shape seen 251 times, reply 3,2 played 51%
eeeee
eWBee
eeWBe
eeWBE
EN
32B9:22B8.
eeeee pro open shape seen 250 times, reply 3,4 played 27%
eeeee
eeWee
eeeee
eeBWW
AN
34B7:51B7:23B7.
eeeee pro open shape seen 250 times, reply 2,4 played 97%
eeeee
eeWBB
BeBWW
eBWeE
AN
24B9.
eeeee pro edge shape seen 250 times, reply 4,4 played 36%
eeBWe
eWWBe
eeBee
eeWeE
EN
44B8:53B8:52B7.
eeeee pro open shape seen 249 times, reply 4,4 played 99%
eeeee
eeWee
eWBeB
BBWBE
AN
44B9.
eeeee pro open shape seen 249 times, reply 2,3 played 79%
eeeee
eeWBe
eeBWW
WeBeE
AN
23B9.
eeeee pro open shape seen 249 times, reply 3,2 played 83%
eeeee
eBWeB
eeeee
eeeWE
AN
32B9.
eeeee pro open shape seen 249 times, reply 4,3 played 71%
eeeBe
WeWee
eeeBe
BeeeE
AN
43B9.
eeeee pro open shape seen 248 times, reply 2,4 played 45%
eeeee
eeWWW
BeWBB
eeBeE
AN
24B8:25B8.
eeBee pro edge shape seen 248 times, reply 2,2 played 80%
eeeee
eWBee
eeWBe
eeWBE
EN
22B9.
eeeee pro open shape seen 247 times, reply 3,4 played 61%
eeeee
eWWeB
BBeee
eeeeE
AN
34B9:45B7.
eeeee pro open shape seen 247 times, reply 1,3 played 34%
eeeee
eWWeW
eBeee
eeeeE
AN
13B8:14B8.
eeeee pro edge shape seen 247 times, reply 2,2 played 95%
eeeBe
eWBee
eeWee
eeeWE
EN
22B9.
eeeee pro edge shape seen 246 times, reply 3,3 played 48%
eeeee
eWeee
eeeBe
eeWBE
EN
33B8:41B7:32B7.
eeeee pro open shape seen 245 times, reply 2,4 played 57%
eeeee
eeWee
eeBWW
eeeeE
AN
24B9:23B7.
eeeee pro edge shape seen 244 times, reply 2,2 played 100%
eeeee
eWBBB
eeWBW
eeWWB
EN
22B9.
eeeee pro open shape seen 243 times, reply 5,2 played 31%
eeeee
eeWee
eeeeB
BeWeB
AN
52B8:13B7.
eeeee pro open shape seen 243 times, reply 4,2 played 45%
eeeee
eeWBe
eeeWe
BeeeE
AN
42B8:34B7.
eeeee pro edge shape seen 243 times, reply 2,5 played 95%
eeeee
eWeee
eBWWW
eeBBE
EN
25B9.
eeeee pro edge shape seen 243 times, reply 3,4 played 56%
eeeee
eWeWe
eBeee
eeeeE
EN
34B9:33B8.
eeeee pro edge shape seen 243 times, reply 4,4 played 47%
eeBee
eWWBe
eWBee
eeeeE
EN
44B8:35B8.
eeWee pro edge shape seen 243 times, reply 2,2 played 65%
eeWBe
eWBBe
eeWBe
eeWBE
EN
22B9:24B8.
eeeee pro open shape seen 242 times, reply 5,5 played 35%
eeeee
eeWWe
eeWBW
eeBBE
AN
55B8:53B8:25B7.
eeeee pro open shape seen 242 times, reply 3,2 played 91%
eeeee
eBWeB
eeeee
eeWeE
AN
32B9.
eeeee pro open shape seen 242 times, reply 2,2 played 38%
eeeee
eBWWe
eWBee
eeBeE
AN
22B8:13B8:14B7.
eeeee pro open shape seen 241 times, reply 2,3 played 88%
eeeee
eeWee
eeBWW
eBeBW
AN
23B9.
eeeee pro open shape seen 241 times, reply 4,2 played 43%
eeeee
eeWBe
eeeee
BWeWE
AN
42B8:32B8.
eeeee pro open shape seen 241 times, reply 1,3 played 34%
eeeee
eBWeW
BWeee
eeeeE
AN
13B8:22B7:34B7:25B7.
eeeee pro open shape seen 240 times, reply 2,3 played 95%
eeeee
eeWee
eeBWW
eBeBE
AN
23B9.
eeeee pro open shape seen 240 times, reply 3,2 played 27%
eeeee
eeWBe
eeWWB
eBBBW
AN
32B7:53B7:42B7.
eeeee pro open shape seen 240 times, reply 3,2 played 57%
eeeee
eeWBB
eeWWB
eeeeE
AN
32B9:41B7.
eeeee pro open shape seen 240 times, reply 1,5 played 37%
eeeee
eeWWe
eBWBe
eWBeE
AN
15B8:14B8:23B7.
eeeee pro edge shape seen 240 times, reply 2,4 played 65%
eeeee
eWWWW
eeBBB
eeeeE
EN
24B9:15B7.
eeeee pro edge shape seen 239 times, reply 2,2 played 73%
eeeee
eWBeB
eeeee
eeWeW
EN
22B9:24B7.
eeeee pro open shape seen 238 times, reply 3,2 played 95%
eeeee
eBWBB
eeWWe
eeeeE
AN
32B9.
eeeee pro open shape seen 238 times, reply 4,4 played 31%
eeeee
BeWeW
eeeee
eeeeB
AN
44B8:25B7.
eeeee pro open shape seen 237 times, reply 4,4 played 54%
eeeee
eeWee
eeBee
eeBWE
AN
44B9:23B7.
eeeee pro open shape seen 237 times, reply 2,4 played 72%
eeeee
eeWee
eeBWe
eWBeE
AN
24B9.
eeeee pro open shape seen 237 times, reply 2,3 played 69%
eeeee
eeWee
eBeWe
eeeeW
AN
23B9:12B7.
eeeee pro open shape seen 237 times, reply 1,4 played 48%
eeeee
eeWee
eBWeW
eWBeE
AN
14B8:15B8.
eeeee pro open shape seen 237 times, reply 4,3 played 37%
eeeee
eeWeB
eeeee
eeWBB
AN
43B8:51B7.
eeeee pro open shape seen 237 times, reply 4,2 played 56%
eeeee
eeWBe
BeWBe
eeWBE
AN
42B9:32B7.
eeeee pro open shape seen 237 times, reply 4,5 played 72%
eeeBe
WeWeB
eeWBe
eeeeE
AN
45B9.
eeeee pro edge shape seen 237 times, reply 5,2 played 87%
eeeWe
eWWBW
eeBBe
eeeBE
EN
52B9.
eeeee pro open shape seen 236 times, reply 2,3 played 64%
eeeee
eeWee
eBeWe
BeeeE
AN
23B9.
eeeee pro edge shape seen 236 times, reply 2,2 played 91%
eeeee
eWBee
eBWWe
eeBeW
EN
22B9.
eeeee pro open shape seen 235 times, reply 2,4 played 54%
eeeee
eeWee
eeBWe
eWWBW
AN
24B9:54B8.
eeeee pro open shape seen 235 times, reply 3,2 played 94%
eeeee
eBWBB
eeWWW
eeeeE
AN
32B9.
eeeee pro edge shape seen 235 times, reply 2,2 played 94%
eeeeB
eWBBe
eeWee
eeeeE
EN
22B9.
eeeee pro open shape seen 234 times, reply 2,4 played 84%
eeeee
eeWee
eeBWe
eWBWB
AN
24B9.
eeeee pro open shape seen 234 times, reply 4,4 played 49%
eeeee
eeWeW
eeBee
eeBWE
AN
44B8:23B8.
eeeee pro edge shape seen 234 times, reply 3,4 played 86%
eeeee
eWWee
eBeee
eeeBE
EN
34B9.
eeeee pro open shape seen 233 times, reply 2,4 played 28%
eeeee
eeWee
eeeee
eBWeB
AN
24B7:53B7.
eeeee pro open shape seen 233 times, reply 2,3 played 61%
eeeee
eeWBe
eeBWW
eBeeE
AN
23B9:42B7.
eeeee pro open shape seen 233 times, reply 1,4 played 48%
eeeee
eeWBe
eBBWe
BWWeE
AN
14B8:23B8.
eeeee pro open shape seen 233 times, reply 5,5 played 59%
eeeee
eeWBe
WeWee
eeeWE
AN
55B9.
eeeee pro open shape seen 232 times, reply 4,5 played 41%
eeeee
eeWee
eeeWe
BeeeE
AN
45B8:55B7.
eeeee pro open shape seen 232 times, reply 4,4 played 99%
eeeee
eeWee
eWBeB
eBWBE
AN
44B9.
eeeee pro open shape seen 232 times, reply 4,2 played 52%
eeeee
eeWBe
eeWBW
eBWWB
AN
42B9:32B7.
eeeee pro edge shape seen 232 times, reply 5,2 played 53%
eeeWe
eWWBe
eeBee
eeeeE
EN
52B9:44B7.
eeeee pro open shape seen 231 times, reply 3,4 played 55%
eeeee
eeWee
eBeBe
eeeeW
AN
34B9:23B7.
eeeee pro open shape seen 231 times, reply 2,3 played 42%
eeeee
eeWWe
eBeBe
eeeeB
AN
23B8:34B8:53B7.
eeeee pro open shape seen 231 times, reply 4,3 played 88%
eeeBe
eeWee
eWeBe
WBBeE
AN
43B9.
eeeee pro open shape seen 230 times, reply 5,2 played 26%
eeeee
eeWee
eeWBB
eBBWB
AN
52B7:42B7.
eeeee pro open shape seen 230 times, reply 4,2 played 94%
eeeee
eeWBW
eBeWB
eeeWB
AN
42B9.
eeeee pro edge shape seen 230 times, reply 2,5 played 44%
eeeee
eWBee
eWBee
eeeeB
EN
25B8:32B8.
eeeee pro open shape seen 230 times, reply 1,2 played 43%
eeeee
BWWeW
eBeee
eeeeE
AN
12B8:14B8.
eeeee pro open shape seen 229 times, reply 4,3 played 78%
eeeBe
eeWee
eBWBe
eeBWE
AN
43B9.
eeeee pro open shape seen 228 times, reply 4,3 played 56%
eeeee
eeWee
eWBeW
eWBeE
AN
43B9:23B8.
eeeee pro open shape seen 228 times, reply 2,4 played 96%
eeeee
eeWBe
eeBWW
eBWeE
AN
24B9.
eeeee pro open shape seen 228 times, reply 5,1 played 68%
eeeeB
eBWeW
eeeeW
eeeeE
AN
51B9.
eeeee pro open shape seen 228 times, reply 3,2 played 97%
eeeBe
eBWWe
eeeee
eeWeE
AN
32B9.
eeeee pro edge shape seen 228 times, reply 3,5 played 45%
eeBee
eWWBe
eeBWW
eeeBE
EN
35B8:24B7:22B7.
eeeee pro open shape seen 228 times, reply 2,2 played 39%
eeBWe
eWWBe
eeeee
eeBeE
AN
22B8:41B7:52B7.
eeeee pro open shape seen 227 times, reply 2,4 played 43%
eeeee
eeWee
eeeeB
eBWeE
AN
24B8:42B7.
eeeee pro open shape seen 227 times, reply 2,3 played 74%
eeeee
eeWeW
eeBeW
eeeeB
AN
23B9.
eeeee pro open shape seen 227 times, reply 3,2 played 62%
eeeee
eeWBe
eeWBe
eWBWW
AN
32B9:42B8.
eeeee pro edge shape seen 227 times, reply 1,3 played 45%
eeeee
eWWee
eBBee
eWBBE
EN
13B8:14B8.
eeeee pro edge shape seen 227 times, reply 4,5 played 91%
eeeee
eWWeW
eeBWe
eeBeE
EN
45B9.
eeeee pro edge shape seen 227 times, reply 3,3 played 98%
eeWee
eWeWe
eBWBe
eeBeE
EN
33B9.
eeeee pro edge shape seen 226 times, reply 3,2 played 50%
eeeee
eWBee
eeWBe
eeWeE
EN
32B9:43B7.
eeeee pro open shape seen 226 times, reply 2,3 played 46%
eBeeB
eeWee
eBeeW
eeeeE
AN
23B8:32B8.
eeeee pro open shape seen 225 times, reply 3,5 played 32%
eeeee
eeWeW
eeBWe
eeeeE
AN
35B8:24B8:23B7.
eeeee pro open shape seen 225 times, reply 3,2 played 52%
eeeee
eeWBB
BeeWW
eeeeE
AN
32B9:34B7.
eeeee pro open shape seen 225 times, reply 4,2 played 98%
eeeee
eeWBW
eeeWB
eBeWE
AN
42B9.
eeeee pro open shape seen 225 times, reply 3,2 played 100%
eeeee
eBWBe
eWeWB
eeeWE
AN
32B9.
eeeee pro open shape seen 225 times, reply 4,3 played 96%
eeWBe
WeWee
BBeBe
BeeeE
AN
43B9.
eeeee pro open shape seen 224 times, reply 5,3 played 35%
eeeee
eeWee
eeeee
eWWBB
AN
53B8:52B7:43B7.
eeeee pro open shape seen 224 times, reply 2,4 played 32%
eeeee
eeWee
eeeeW
eBWWB
AN
24B8:15B7:23B7.
eeeee pro open shape seen 224 times, reply 2,3 played 39%
eeeee
eeWee
eeBee
eeeWE
AN
23B8:44B8:24B7.
eeeee pro open shape seen 224 times, reply 2,4 played 99%
eeeee
eeWee
eeBWe
BBWBE
AN
24B9.
eeeee pro open shape seen 224 times, reply 3,2 played 29%
eeeee
eeWBe
BeWeW
eeeeE
AN
32B7:44B7:42B7:12B7.
eeeee pro open shape seen 224 times, reply 2,5 played 68%
eeeee
eeWWe
eWBWB
eeBBW
AN
25B9:23B7.
eeeee pro open shape seen 224 times, reply 4,2 played 95%
eeeeB
eeWBW
eWeWe
eeeeE
AN
42B9.
eeeee pro open shape seen 224 times, reply 3,2 played 93%
eBeBe
eeWee
eWeeW
eeeeE
AN
32B9.
eeeee pro edge shape seen 223 times, reply 2,2 played 82%
eeeBe
eWeee
eeeBe
eeWBB
EN
22B9:34B7.
eeeee pro corner shape seen 223 times, reply 5,2 played 100%
eWBBe
eWWBW
eeBWe
eeBWE
CN
52B9.
eeeee pro open shape seen 222 times, reply 2,5 played 79%
eeeee
eeWee
eeWBB
eeBeE
AN
25B9.
eeeee pro open shape seen 222 times, reply 3,5 played 40%
eeeee
eeWeW
eBWee
eeeeE
AN
35B8:23B8.
eeeee pro open shape seen 222 times, reply 4,1 played 57%
eeeee
eeWBB
eeWWW
eeeeB
AN
41B9:32B7.
eeeee pro open shape seen 222 times, reply 3,2 played 71%
eeeee
eBWBe
eBWWe
eeeeE
AN
32B9:22B7.
eeeee pro edge shape seen 222 times, reply 5,4 played 27%
eeeee
eWWBe
eBBWe
eeWeE
EN
54B7:45B7:25B7:42B7.
eeeee pro open shape seen 221 times, reply 4,3 played 21%
eeeee
eeWee
eeeee
eeBBW
AN
43B7:24B7:25B7.
eeeee pro open shape seen 221 times, reply 3,4 played 67%
eeeee
eeWee
eBeBB
eeeeW
AN
34B9.
eeeee pro edge shape seen 221 times, reply 2,2 played 73%
eeeee
eWBee
eBWWe
eeBWE
EN
22B9:25B7.
eeeee pro open shape seen 220 times, reply 5,1 played 21%
eeeee
eeWee
eeeeB
eeWeW
AN
51B7:52B7.
eeeee pro open shape seen 220 times, reply 4,3 played 89%
eeeee
eeWee
eBBWe
BeWeE
AN
43B9.
eeeee pro open shape seen 220 times, reply 3,2 played 40%
eeeee
eeWBe
Weeee
WeWeE
AN
32B8:25B8:44B7.
eeeee pro open shape seen 220 times, reply 1,2 played 69%
eeeee
eBWeW
BWWee
eeeeE
AN
12B9:22B7.
eeeee pro open shape seen 220 times, reply 3,2 played 92%
eeeee
eBWBe
eeWBe
eeeeE
AN
32B9.
eeeee pro open shape seen 219 times, reply 2,3 played 68%
eeeee
eeWeB
eBeee
BeeeE
AN
23B9:34B7.
eeeee pro open shape seen 219 times, reply 3,4 played 54%
eeeee
eeWBB
eBeWW
eeeeE
AN
34B9:32B7.
eeeee pro open shape seen 218 times, reply 5,1 played 37%
eeeee
eeWeB
eeeee
BeWeW
AN
51B8.
eeeee pro open shape seen 217 times, reply 4,4 played 94%
eeeee
eeWBe
eWBee
eWWBE
AN
44B9.
eeeee pro open shape seen 217 times, reply 4,2 played 31%
eeeee
eeWBe
BeWee
eeeWE
AN
42B8:41B7:32B7.
eeeee pro edge shape seen 217 times, reply 4,3 played 100%
eeWBe
eWBee
eeWBB
eeeWE
EN
43B9.
eeeee pro open shape seen 216 times, reply 2,5 played 37%
eeeee
eeWee
eeeWe
eeBeE
AN
25B8:34B7.
eeeee pro open shape seen 216 times, reply 2,4 played 56%
eeeee
eeWBe
eeBWW
eeWBE
AN
24B9:25B8.
eeeee pro open shape seen 216 times, reply 4,3 played 76%
eeeBe
eeWee
WWeBe
WBBeE
AN
43B9.
eeeee pro open shape seen 216 times, reply 1,5 played 36%
eeBee
eWWWe
eeeee
eeBeE
AN
15B8:25B7:11B7.
eeeee pro corner shape seen 216 times, reply 3,3 played 78%
eWeee
eBeee
eWBBe
eWeeE
CN
33B9.
eeeee pro open shape seen 215 times, reply 2,3 played 27%
eeeee
eeWee
eeeeW
eBeBW
AN
23B7:14B7:13B7.
eeeee pro open shape seen 215 times, reply 2,3 played 49%
eeeee
eeWee
eeBeW
eBWWE
AN
23B8:24B8.
eeeee pro edge shape seen 215 times, reply 3,2 played 73%
eeeee
eWBeW
eeWee
eeeeE
EN
32B9:44B7.
eeeee pro open shape seen 215 times, reply 3,2 played 54%
eeeBe
eeWee
eeeWe
BeeeE
AN
32B9.
eeeee pro edge shape seen 215 times, reply 2,2 played 37%
eeBee
eWeee
eeeBe
eeWeE
EN
22B8:33B8:45B7.
eeeee pro open shape seen 215 times, reply 4,3 played 84%
eeBeW
WeWee
eeeee
BeeeE
AN
43B9.
eeeee pro open shape seen 213 times, reply 2,4 played 94%
eeeee
eeWBB
eeBWW
eeWBE
AN
24B9.
eeeee pro open shape seen 212 times, reply 4,4 played 35%
eeeee
eeWeW
Beeee
eeeeB
AN
44B8:35B7:34B7.
eeeee pro open shape seen 212 times, reply 3,2 played 49%
eeeee
eeWBe
eeWBe
eBBWW
AN
32B8:42B8.
eeeee pro open shape seen 212 times, reply 2,5 played 32%
eeeee
eeWWe
eWBBW
eeeeE
AN
25B8:55B7:23B7:53B7.
eeeee pro edge shape seen 212 times, reply 2,2 played 63%
eeeee
eWBee
eeeee
eeeeE
EN
22B9:32B8.
eeeee pro open shape seen 211 times, reply 4,1 played 31%
eeeee
eeWBe
eWeee
BBWWE
AN
41B8:32B7:42B7.
eeeee pro open shape seen 211 times, reply 3,2 played 100%
eeeee
eBWBe
eWeWW
eeeeE
AN
32B9.
eeeee pro edge shape seen 211 times, reply 4,4 played 99%
eeWee
eWeee
eBWee
eeBWE
EN
44B9.
eeeee pro open shape seen 210 times, reply 4,2 played 75%
eeeee
eeWBe
eeWBe
eeWBB
AN
42B9:32B7.
eeeee pro open shape seen 210 times, reply 3,5 played 98%
eeeee
eeWBB
eWBWW
eeeeE
AN
35B9.
eeeee pro edge shape seen 210 times, reply 4,4 played 68%
eeeee
eWeeW
eBWee
eeeeE
EN
44B9:35B7.
eeeee pro open shape seen 210 times, reply 4,4 played 26%
eeeee
BeWeW
eeeeB
eeeeE
AN
44B7:43B7.
eeeee pro open shape seen 209 times, reply 2,4 played 95%
eeeee
eeWeW
eeBWe
eeWBB
AN
24B9.
eeeee pro open shape seen 209 times, reply 4,2 played 48%
eeeee
eeWBe
eeWBe
eeWWE
AN
42B8:41B7:32B7.
eeeee pro open shape seen 209 times, reply 5,2 played 81%
eeeee
eeWWB
eeWBe
eeWBE
AN
52B9.
eeeee pro open shape seen 208 times, reply 2,4 played 99%
eeeee
eeWee
eeBWe
eBWBE
AN
24B9.
eeeee pro open shape seen 208 times, reply 5,4 played 30%
eeeee
eeWee
eeWBe
eeBWW
AN
54B8:43B7.
eeeee pro open shape seen 208 times, reply 2,4 played 97%
eeeee
eeWBe
eeBWW
eWWBE
AN
24B9.
eeeee pro edge shape seen 208 times, reply 2,5 played 95%
eeeee
eWeee
eBWWe
eeBBE
EN
25B9.
eeeee pro open shape seen 207 times, reply 4,2 played 43%
eeeee
eeWBe
eeWeB
eeeeB
AN
42B8:32B7:41B7.
eeeee pro open shape seen 207 times, reply 2,4 played 70%
eeeee
eWWWe
eeBBe
eWeeE
AN
24B9.
eeeee pro open shape seen 206 times, reply 3,4 played 87%
eeeee
eeWee
eBeBe
eeBWB
AN
34B9.
eeeee pro open shape seen 206 times, reply 4,2 played 39%
eeeee
eeWBe
eeeWB
WeeWB
AN
42B8:32B8.
eeeee pro open shape seen 206 times, reply 4,2 played 83%
eeeee
eeWBe
eWeee
eeWeB
AN
42B9.
eeeee pro edge shape seen 206 times, reply 3,2 played 87%
eeeee
eWBee
eWBee
eWWBE
EN
32B9.
eeeee pro open shape seen 206 times, reply 4,4 played 50%
eeeWe
eeWBe
eeeee
BeeeE
AN
44B9.
eeeee pro open shape seen 205 times, reply 2,5 played 18%
eeeee
eeWee
eeeeW
eeBBE
AN
25B7:23B7.
eeeee pro open shape seen 205 times, reply 3,4 played 71%
eeeee
eeWWe
BeeBB
eeeeE
AN
34B9:24B7.
eeeee pro open shape seen 205 times, reply 2,4 played 54%
eeeee
eBWWe
eeeeB
eeeeE
AN
24B9:22B7.
eeeee pro edge shape seen 205 times, reply 2,2 played 80%
eeeee
eWeee
eBWWe
eBeeE
EN
22B9.
eeeee pro open shape seen 205 times, reply 4,2 played 88%
eeeee
eWWBW
eeBWe
eeeeE
AN
42B9.
eeBee pro edge shape seen 205 times, reply 2,1 played 92%
eBWWe
eWeee
eeeee
eeWeE
EN
21B9.
eeeee pro open shape seen 204 times, reply 1,2 played 17%
eeeee
eeWeB
Beeee
eeWeE
AN
12B7.
eeeee pro open shape seen 204 times, reply 4,2 played 68%
eeeee
eeWBe
eeWBW
eeWBB
AN
42B9:32B7.
eeeee pro edge shape seen 204 times, reply 2,2 played 61%
eeeee
eWBee
eeeBe
eeWBE
EN
22B9:24B7.
eeeee pro open shape seen 204 times, reply 1,3 played 26%
eeeee
eWWeW
BBeee
eeeeE
AN
13B7:34B7:45B7.
eeeee pro edge shape seen 204 times, reply 4,2 played 99%
eeWee
eWBee
eWeBe
eeWeE
EN
42B9.
eeeee pro corner shape seen 204 times, reply 2,4 played 88%
eWeee
eBWWe
eeBBe
eeeeE
CN
24B9.
eeeee pro open shape seen 203 times, reply 5,1 played 34%
eeeee
eeWee
eeeWe
eBeeW
AN
51B8:23B7:13B7.
eeeee pro edge shape seen 203 times, reply 4,2 played 51%
eeeee
eWBee
eWWBB
eeBWW
EN
42B9:32B8.
eeeee pro open shape seen 202 times, reply 2,3 played 75%
eeeee
eeWeW
eeBeW
eeeBB
AN
23B9.
eeeee pro open shape seen 202 times, reply 5,3 played 49%
eeeee
eeWWe
WeeBe
eeeeE
AN
53B8.
eeeee pro open shape seen 201 times, reply 2,4 played 44%
eeeee
eeWee
WeBWW
eeeBB
AN
24B8:23B7.
eeeee pro open shape seen 201 times, reply 3,4 played 38%
eeeee
eeWeB
eBeee
eeeeW
AN
34B8:44B7:23B7.
eeeee pro open shape seen 201 times, reply 2,3 played 36%
eeeee
eeWeB
WeBee
eeeeE
AN
23B8:43B8:44B7.
eeeee pro open shape seen 201 times, reply 3,2 played 54%
eeeee
eeWBB
eeWWB
eeeBW
AN
32B9:41B7.
eeeee pro open shape seen 200 times, reply 4,2 played 45%
eeeee
eeWBe
eeeWB
eBeWW
AN
42B8:34B8.
eeeee pro open shape seen 200 times, reply 2,3 played 55%
eeeee
eeWWe
eWBeW
eeBeE
AN
23B9:25B8.
eeeee pro edge shape seen 200 times, reply 2,2 played 99%
eeeee
eWBBe
eeWee
eeWBB
EN
22B9.
eeeee pro open shape seen 200 times, reply 4,4 played 18%
eeeeB
eeWee
eeeee
BeeeE
AN
44B7.
eeeee pro edge shape seen 200 times, reply 4,2 played 100%
eWBeB
WeWWW
eWBBB
eeeeE
EN
42B9.
eeeee pro open shape seen 199 times, reply 2,4 played 74%
eeeee
eeWee
eeeWe
eeWBW
AN
24B9.
eeeee pro edge shape seen 199 times, reply 2,2 played 70%
eeeee
eWBBW
eeWWB
eeeeE
EN
22B9:52B7.
eeeee pro open shape seen 198 times, reply 4,2 played 42%
eeeee
eeWBe
eeWBe
eWeeE
AN
42B8:32B8.
eeeee pro edge shape seen 198 times, reply 2,4 played 76%
eeeee
eWBeB
eeWBe
eeeeE
EN
24B9:32B7.
eeeee pro open shape seen 197 times, reply 2,4 played 22%
eeeee
eeWBe
eeBWB
eeeWB
AN
24B7:42B7:32B7.
eeeee pro open shape seen 196 times, reply 1,3 played 21%
eeeee
eeWeW
eeeee
eBeeE
AN
13B7:23B7:44B7.
eeeee pro open shape seen 196 times, reply 2,3 played 86%
eeeee
eeWeW
eeBee
eeeBB
AN
23B9.
eeeee pro open shape seen 196 times, reply 2,4 played 74%
eeeee
WeWeW
eeBee
eeeeE
AN
24B9:23B7.
eeeee pro open shape seen 195 times, reply 4,3 played 36%
eeeee
eeWee
eeeeB
BeWWB
AN
43B8:13B7.
eeeee pro open shape seen 195 times, reply 1,4 played 58%
eeeee
eWWWW
eBWBe
eeBeE
AN
14B9:15B7.
eeeee pro open shape seen 195 times, reply 1,2 played 44%
eeeeB
BWWee
eBeee
eeeeE
AN
12B8:14B8.
eeeee pro open shape seen 194 times, reply 2,4 played 93%
eeeee
eeWee
eeBWe
WeWBB
AN
24B9.
eeeee pro open shape seen 194 times, reply 2,3 played 81%
eeeee
eeWee
eBBWe
eBWWE
AN
23B9.
eeeee pro open shape seen 194 times, reply 4,3 played 59%
eeeee
eeWeW
WeBeB
eeeeE
AN
43B9:24B7.
eeeee pro open shape seen 194 times, reply 4,2 played 48%
eeeee
eeWBe
eeWee
eBeWE
AN
42B8:32B7:41B7.
eeeee pro edge shape seen 194 times, reply 2,5 played 97%
eeBeB
eWeee
eBWWe
eeBeE
EN
25B9.
eeeee pro open shape seen 193 times, reply 4,3 played 43%
eeeee
eeWee
eeBeB
eeeeB
AN
43B8:42B7:23B7.
eeeee pro open shape seen 193 times, reply 4,3 played 49%
eeeee
eeWeW
eWBeB
eeeeE
AN
43B8:44B7.
eeeee pro open shape seen 193 times, reply 2,4 played 87%
eeeee
eeWBe
eeBWW
eWWBB
AN
24B9.
eeeee pro edge shape seen 193 times, reply 4,4 played 59%
eeeee
eWeWe
eBWee
eeBeB
EN
44B9:25B7.
eeeee pro edge shape seen 193 times, reply 3,2 played 76%
eeeee
eWBee
eWBWe
eeWBE
EN
32B9:54B7.
eeeee pro open shape seen 192 times, reply 4,2 played 66%
eeeee
eeWBe
eeWBe
BeWWB
AN
42B9:32B7.
eeeee pro open shape seen 192 times, reply 3,2 played 74%
eeeee
eeWBB
eeeWW
WeeeE
AN
32B9.
eeeee pro edge shape seen 192 times, reply 1,3 played 55%
eeeee
eWWee
eBBee
eWBBB
EN
13B9:43B8.
eeeee pro edge shape seen 192 times, reply 2,2 played 30%
eeWee
eWBee
eeeee
eeWeE
EN
22B8:43B7:42B7:24B7.
eeeee pro open shape seen 191 times, reply 2,3 played 74%
eeeee
eeWee
eeBeW
BeeeE
AN
23B9.
eeeee pro open shape seen 191 times, reply 2,3 played 45%
eeeee
eeWee
eeBeW
WeeeE
AN
23B8:24B8.
eeeee pro open shape seen 191 times, reply 2,3 played 70%
eeeee
eeWeW
eBeee
eeeWE
AN
23B9.
eeeee pro open shape seen 191 times, reply 2,5 played 48%
eeeee
eeWWe
eBeBe
eeeBE
AN
25B8:23B7.
eeeee pro edge shape seen 191 times, reply 2,5 played 45%
eeeee
eWeWe
eBWee
eeBBE
EN
25B8:44B8.
eeeee pro open shape seen 191 times, reply 2,4 played 53%
eeeee
BeWWW
eeBBe
eeeeE
AN
24B9:23B8.
eeeWe pro edge shape seen 191 times, reply 3,1 played 97%
eeWBB
eWBWe
eeeee
eeWeE
EN
31B9.
eeeee pro edge shape seen 190 times, reply 1,5 played 100%
eeeee
eWBeW
eBWWe
eWBeE
EN
15B9.
eeeee pro open shape seen 190 times, reply 1,4 played 71%
eeeee
eWWWe
eBWBe
eeBeE
AN
14B9.
eeeee pro open shape seen 190 times, reply 4,2 played 98%
eeeeW
eeWBe
eeWBe
BeeWW
AN
42B9.
eeeee pro open shape seen 190 times, reply 3,4 played 85%
eeeWe
eWWee
eBeBe
eeeeE
AN
34B9.
eeeee pro edge shape seen 190 times, reply 2,2 played 99%
eeBWe
eWBWe
eBWWe
eeBBE
EN
22B9.
eeeee pro open shape seen 189 times, reply 4,2 played 38%
eeeee
eeWBe
eeWWB
eeBBW
AN
42B8:53B7.
eeeee pro open shape seen 189 times, reply 4,2 played 51%
eeeee
eeWBe
eWeee
eeWBB
AN
42B9:32B8.
eeeee pro edge shape seen 189 times, reply 3,2 played 88%
eeeee
eWBee
eWBee
eWBWE
EN
32B9.
eeeee pro open shape seen 189 times, reply 2,3 played 31%
eeeeB
eeWeW
eBeee
eeeeE
AN
23B8:34B7.
eeeee pro open shape seen 188 times, reply 2,4 played 98%
eeeee
eeWee
eeBWW
eBWBE
AN
24B9.
eeeee pro open shape seen 188 times, reply 2,3 played 72%
eeeee
eeWee
eBeeW
eeeeW
AN
23B9.
eeeee pro open shape seen 188 times, reply 3,2 played 96%
eeeee
eBWBe
eeWee
eeeeW
AN
32B9.
eeeee pro edge shape seen 188 times, reply 3,2 played 96%
eeeee
eWBWe
eeWBB
eeeeE
EN
32B9.
eeeee pro open shape seen 188 times, reply 1,4 played 45%
eeBee
eBWBe
eWeWe
eeWeE
AN
14B8:13B8.
eeeee pro open shape seen 187 times, reply 3,2 played 62%
eeeee
eBWeB
WeWee
eeeeE
AN
32B9:24B7.
eeeee pro open shape seen 187 times, reply 4,4 played 37%
eeeWe
eeWBe
eeeee
WeeeE
AN
44B8:52B7.
eeWee pro edge shape seen 187 times, reply 2,1 played 98%
eBBWe
eWWBe
eeWBe
eeWBE
EN
21B9.
eBeBe pro edge shape seen 187 times, reply 3,1 played 100%
eWBWe
eWBWe
eWBWe
eBWeE
EN
31B9.
eeeee pro open shape seen 186 times, reply 3,4 played 34%
eeeee
eeWeB
eeeBe
eeBWE
AN
34B8:54B7:43B7.
eeeee pro open shape seen 186 times, reply 2,3 played 46%
eeeee
eeWeW
eeBee
eeBWW
AN
23B8:15B7.
eeeee pro open shape seen 186 times, reply 2,5 played 77%
eeeee
eeWeW
eWBee
eeeBE
AN
25B9.
eeeee pro open shape seen 186 times, reply 3,2 played 41%
eeeee
eeWBe
eeeee
eWeBE
AN
32B8:42B8.
eeeee pro corner shape seen 186 times, reply 3,3 played 72%
eWeee
eBeWe
eeeeW
eeBeE
CN
33B9:24B7.
eeeee pro open shape seen 185 times, reply 5,2 played 32%
eeeee
eeWee
eeeeB
eWeWB
AN
52B8:42B7.
eeeee pro open shape seen 185 times, reply 3,4 played 59%
eeeee
eeWeB
BeeBe
eeeeE
AN
34B9.
eeeee pro open shape seen 185 times, reply 3,4 played 37%
eeeee
eeWBe
Beeee
BWeWE
AN
34B8:42B8.
eeeee pro open shape seen 185 times, reply 3,4 played 79%
eeeee
eeWWW
eBeBe
eeeeB
AN
34B9.
eeeee pro open shape seen 184 times, reply 4,3 played 30%
eeeee
eeWee
eeeee
eeBBB
AN
43B8.
eeeee pro open shape seen 184 times, reply 2,5 played 28%
eeeee
eeWeW
Beeee
eeeBE
AN
25B7:34B7.
eeeee pro open shape seen 184 times, reply 3,2 played 43%
eeeee
eeWBe
BeWeB
eeeeE
AN
32B8:41B7:42B7.
eeeee pro open shape seen 184 times, reply 3,2 played 85%
eeeee
BeWBB
eeeWe
eeeeE
AN
32B9.
eeeee pro open shape seen 184 times, reply 3,2 played 99%
eeeBe
eBWWe
Beeee
eeWeE
AN
32B9.
eeeee pro open shape seen 184 times, reply 2,2 played 61%
eeBee
eeWWe
Beeee
eeWeE
AN
22B9:12B7.
eeeee pro open shape seen 183 times, reply 2,4 played 90%
eeeee
eeWee
eeBWW
eWBWB
AN
24B9.
eeeee pro open shape seen 183 times, reply 2,3 played 90%
eeeee
eeWeW
eeBWe
eBeBW
AN
23B9.
eeeee pro open shape seen 183 times, reply 2,4 played 31%
eeeee
eeWBe
eeBWB
eeWWB
AN
24B8:42B7:32B7:53B7.
eeeee pro edge shape seen 183 times, reply 2,4 played 75%
eeeee
eWBee
eeWBB
eeeWE
EN
24B9.
eeeee pro open shape seen 183 times, reply 4,2 played 91%
eeeeB
eeWBW
eBeWe
eeeeE
AN
42B9.
eeeee pro open shape seen 182 times, reply 3,4 played 50%
eeeee
eeWBe
eBeWB
eeeWW
AN
34B9:42B8.
eeeee pro open shape seen 182 times, reply 4,4 played 69%
eeeee
eeWBW
eBeeB
eeeeE
AN
44B9:42B7.
eeeee pro edge shape seen 182 times, reply 2,4 played 91%
eeWee
eWBBe
eeeee
eeeBE
EN
24B9.
eeeee pro edge shape seen 182 times, reply 3,4 played 78%
eeWBe
eWBWW
eBeBe
eeBeE
EN
34B9:31B7.
eeeee pro edge shape seen 182 times, reply 4,2 played 42%
eWBee
eWWBe
eWBBe
eeeeE
EN
42B8:35B7:31B7.
eeeee pro open shape seen 181 times, reply 3,4 played 80%
eeeee
eeWee
eBeBB
eeBWE
AN
34B9.
eeeee pro open shape seen 181 times, reply 3,4 played 59%
eeeee
eeWeB
WeeBe
eeeeE
AN
34B9:42B7.
eeeee pro open shape seen 181 times, reply 4,2 played 39%
eeeee
eeWBe
eeeWe
eBeeE
AN
42B8:34B7.
eeeee pro open shape seen 181 times, reply 2,4 played 100%
eeeee
eeWBB
eeBWW
eBWBB
AN
24B9.
eeeee pro open shape seen 181 times, reply 2,4 played 54%
eeeee
eBWWe
eeeee
eeeWE
AN
24B9:22B7.
eeeee pro open shape seen 180 times, reply 2,3 played 51%
eeeee
eeWee
eeeeW
eBBBW
AN
23B9.
eeeee pro open shape seen 180 times, reply 3,4 played 45%
eeeee
eeWee
eeeBe
eBBWW
AN
34B8:23B8.
eeeee pro open shape seen 180 times, reply 4,2 played 30%
eeeee
eeWBe
eeWBe
WeeWE
AN
42B8:32B7:55B7:41B7.
eeeee pro open shape seen 180 times, reply 3,4 played 33%
eeeee
eeWBB
BeeWe
eeeeE
AN
34B8:32B8.
eeeee pro open shape seen 180 times, reply 3,4 played 52%
eeeee
eeWWW
eBeBe
eeeeE
AN
34B9.
eeeee pro open shape seen 180 times, reply 3,4 played 57%
eeeee
eeWWW
BeeBB
eeeeE
AN
34B9:24B7.
eeeee pro edge shape seen 180 times, reply 3,4 played 45%
eeeee
eWeee
eBeee
eWBBE
EN
34B8:14B7:33B7.
eeeee pro open shape seen 179 times, reply 4,3 played 39%
eeeee
eeWee
eeBWe
BeeBW
AN
43B8:24B8.
eeeee pro open shape seen 179 times, reply 2,3 played 28%
eeeee
eeWee
eWBeW
eeeeW
AN
23B7:25B7:35B7.
eeeee pro open shape seen 179 times, reply 4,5 played 88%
eeeee
eeWee
eWBeW
eBWeW
AN
45B9.
eeeee pro open shape seen 179 times, reply 2,3 played 82%
eeeee
eeWeW
eeBWe
eeBWB
AN
23B9.
eeeee pro edge shape seen 179 times, reply 2,2 played 93%
eeeee
eWBBW
eeWWB
eeeeW
EN
22B9.
eeeee pro edge shape seen 179 times, reply 3,4 played 94%
eeeee
eWWee
eBeee
eeeWE
EN
34B9.
eeeee pro edge shape seen 179 times, reply 2,5 played 67%
eeeee
eWWBe
eWBBe
eeeeE
EN
25B9:32B7.
eeeee pro edge shape seen 179 times, reply 3,2 played 59%
eeeWe
eWWBW
eeBBe
eeeeE
EN
32B9:54B8.
eeeee pro open shape seen 178 times, reply 4,3 played 63%
eeeee
eeWee
eeeBe
eWWeE
AN
43B9.
eeeee pro open shape seen 178 times, reply 1,3 played 40%
eeeee
eeWee
eeBWe
BBWWE
AN
13B8:24B7.
eeeee pro open shape seen 178 times, reply 4,4 played 96%
eeeee
eeWBe
eWBee
eeWBB
AN
44B9.
eeeee pro open shape seen 178 times, reply 2,4 played 87%
eeeee
eeWWe
eeBee
WeeeE
AN
24B9.
eeeee pro open shape seen 178 times, reply 2,3 played 55%
eeeee
eeWWe
eWBee
eeBeB
AN
23B9:25B7:54B7.
eeeee pro open shape seen 178 times, reply 5,3 played 36%
eeeee
eeWWe
WeBBe
eeeeE
AN
53B8:24B7:23B7.
eeeee pro open shape seen 178 times, reply 3,2 played 92%
eeeWe
eeWBB
BeWee
eeeeE
AN
32B9.
eeeee pro edge shape seen 178 times, reply 3,1 played 100%
eBWBe
eWBWe
eeBWe
eWBWE
EN
31B9.
eeeee pro corner shape seen 178 times, reply 3,4 played 64%
eWeee
eBWee
eBeWe
eeeeE
CN
34B9.
eeeee pro open shape seen 177 times, reply 4,2 played 53%
eeeee
eeWee
eeWBB
eeeWW
AN
42B9:35B7.
eeeee pro open shape seen 177 times, reply 5,1 played 48%
eeeee
eeWeB
BeWBe
eeeeE
AN
51B8:12B7.
eeeee pro open shape seen 177 times, reply 4,2 played 48%
eeeee
eeWBe
eeWWe
eeeeE
AN
42B8:53B7.
eeeee pro open shape seen 177 times, reply 3,2 played 80%
eeeee
eeWBB
eeBWB
eeWWE
AN
32B9.
eeeee pro edge shape seen 177 times, reply 4,3 played 90%
eeBee
eWWee
eBBWe
eBWeE
EN
43B9.
eeeee pro open shape seen 177 times, reply 1,4 played 30%
eeBee
eWWWe
eeeee
eBeBE
AN
14B8:11B7:12B7.
eeeee pro edge shape seen 177 times, reply 2,4 played 100%
eBWee
eWBWe
eeBWe
eBWWE
EN
24B9.
eeeee pro open shape seen 176 times, reply 5,2 played 37%
eeeee
eeWeB
eeeeB
eeWBB
AN
52B8:32B7.
eeeee pro open shape seen 176 times, reply 3,2 played 57%
eeeee
eeWBe
eWBeB
eWWBE
AN
32B9:44B8.
eeeee pro open shape seen 176 times, reply 5,4 played 95%
eeeee
eeWWe
eBWBe
BeBeE
AN
54B9.
eeeee pro open shape seen 176 times, reply 5,2 played 21%
eeeee
eBWeB
eeeeW
eeeeE
AN
52B7:32B7:43B7.
eeeee pro edge shape seen 176 times, reply 3,5 played 97%
eeeee
eWBBB
eBWWW
eWeeB
EN
35B9.
eeeee pro open shape seen 176 times, reply 2,2 played 50%
eeBeB
eWWWe
eeeeW
eeeBB
AN
22B9:21B8.
eeeee pro edge shape seen 176 times, reply 3,3 played 68%
eeWeW
eWeee
eBeBe
eeeeE
EN
33B9.
eeeee pro open shape seen 175 times, reply 5,3 played 55%
eeeee
eeWee
eeWBe
eeeWB
AN
53B9:54B7.
eeeee pro open shape seen 175 times, reply 2,3 played 68%
eeeee
eeWeW
eeBeW
eeeBW
AN
23B9:24B7.
eeeee pro open shape seen 175 times, reply 3,4 played 64%
eeeeW
BeWee
eeeBe
eeeeE
AN
34B9:43B7.
eeeee pro open shape seen 174 times, reply 4,3 played 62%
eeeee
eeWee
eeBeB
eWWeE
AN
43B9.
eeeee pro open shape seen 174 times, reply 5,4 played 60%
eeeee
eeWBe
eWeWe
eeeBB
AN
54B9:53B7:42B7.
eeeee pro open shape seen 174 times, reply 4,5 played 54%
eeeee
eeWBe
eWBWe
eWBeE
AN
45B9:23B7:54B7.
eeeee pro edge shape seen 174 times, reply 3,2 played 98%
eeeee
eWBWe
eeWBe
eeeBE
EN
32B9.
eeeee pro open shape seen 174 times, reply 2,4 played 32%
eeeee
BeWeB
eeeee
eeeeB
AN
24B8.
eeeee pro open shape seen 174 times, reply 2,2 played 41%
eeeeB
eBWee
eWeee
eeeeE
AN
22B8:32B7.
eeeee pro open shape seen 174 times, reply 3,2 played 43%
eeeBe
eeWWB
eWeeW
eeeeE
AN
32B8:51B7.
eeeee pro open shape seen 173 times, reply 3,2 played 84%
eeeeB
BBWee
WWeee
eeeeE
AN
32B9.
eeeee pro open shape seen 172 times, reply 5,1 played 22%
eeeee
eeWeB
eeeeB
eeWeW
AN
51B7:24B7:42B7.
eeeee pro open shape seen 172 times, reply 2,4 played 93%
eeeee
eeWeW
eeBWe
eeWBE
AN
24B9.
eeeee pro edge shape seen 172 times, reply 3,5 played 70%
eeeee
eWWWW
eWBBB
eBeeE
EN
35B9:15B7.
eeeee pro open shape seen 171 times, reply 2,5 played 35%
eeeee
eeWWe
eBeBW
eeeBW
AN
25B8:15B7:23B7.
eeeee pro open shape seen 171 times, reply 4,3 played 67%
eeeBe
eeWee
eWBee
eeeeE
AN
43B9:44B7.
eeeee pro corner shape seen 171 times, reply 4,3 played 58%
eWeee
eBWeW
eeBee
eeeBE
CN
43B9:32B8.
eeeee pro open shape seen 170 times, reply 3,4 played 55%
eeeee
eeWee
eeeBe
BBBWE
AN
34B9.
eeeee pro open shape seen 170 times, reply 2,3 played 79%
eeeee
eeWee
eeBWe
eeBeB
AN
23B9.
eeeee pro open shape seen 170 times, reply 2,4 played 49%
eeeee
eeWee
BeBWW
eeeBB
AN
24B8:23B7.
eeeee pro open shape seen 170 times, reply 4,2 played 33%
eeeee
eeWeB
eWeBe
eeeeE
AN
42B8:52B7.
eeeee pro open shape seen 170 times, reply 2,3 played 47%
eeeee
eeWBe
eeBWW
eeBWE
AN
23B8.
eeeee pro open shape seen 170 times, reply 2,5 played 89%
eeeee
eeWWe
eBWBe
WeBeE
AN
25B9.
eeeee pro open shape seen 169 times, reply 4,3 played 53%
eeeee
eeWee
eeWBe
BeeBE
AN
43B9:35B7.
eeeee pro open shape seen 169 times, reply 5,2 played 23%
eeeee
eeWee
eeWBB
eeeWB
AN
52B7:35B7:25B7.
eeeee pro open shape seen 169 times, reply 4,2 played 54%
eeeee
eeWBe
eeeee
eWeWW
AN
42B9:32B8.
eeeee pro open shape seen 169 times, reply 2,3 played 40%
eeeee
eeWBB
eeBWW
eBeeE
AN
23B8:32B8.
eeeee pro open shape seen 169 times, reply 4,2 played 64%
eeeeB
eeWee
eeWBB
eBBWW
AN
42B9.
eeeee pro open shape seen 169 times, reply 4,4 played 51%
eeeWB
eWWBe
eeeee
eWeBE
AN
44B9:41B7:54B7.
eeeee pro open shape seen 168 times, reply 3,4 played 79%
eeeee
eeWBe
eBeeB
eeeWW
AN
34B9.
eeeee pro open shape seen 168 times, reply 4,4 played 41%
eeeeB
eWWee
eeBee
eeeeE
AN
44B8:43B8.
eeeee pro open shape seen 167 times, reply 5,2 played 39%
eeeee
eeWee
eeeeB
WeeWE
AN
52B8.
eeeee pro open shape seen 167 times, reply 4,2 played 84%
eeeee
eeWBe
BeWee
eeWBE
AN
42B9.
eeeee pro open shape seen 167 times, reply 4,3 played 61%
eeeBe
eeWee
eBWBe
eeBWW
AN
43B9:23B7.
eeeee pro open shape seen 167 times, reply 4,3 played 89%
eeeBe
eWWee
eeeBe
eeWBE
AN
43B9.
eeeee pro edge shape seen 167 times, reply 2,2 played 82%
eeBee
eWWBe
eeBWW
eeBeE
EN
22B9.
eeeee pro open shape seen 166 times, reply 4,5 played 25%
eeeee
eeWee
eeeeB
eBBeE
AN
45B7.
eeeee pro open shape seen 166 times, reply 3,4 played 96%
eeeeW
eBWWB
eeeBe
eeeeE
AN
34B9.
eeeee pro edge shape seen 166 times, reply 4,5 played 89%
eeeeW
eWWee
eeBWe
eeBeE
EN
45B9.
eeeee pro open shape seen 166 times, reply 5,4 played 46%
eeeBe
eWWBW
eeBWe
eeeeE
AN
54B8:35B7:45B7.
eeeee pro open shape seen 166 times, reply 4,4 played 100%
eeeWe
WWWBW
eBBeB
eeeeE
AN
44B9.
eeWee pro edge shape seen 166 times, reply 1,5 played 99%
eeeee
eWBBe
eBWWe
eWBWE
EN
15B9.
eeeee pro open shape seen 165 times, reply 3,4 played 64%
eeeee
eeWee
eeeBB
eBBWE
AN
34B9.
eeeee pro open shape seen 165 times, reply 4,2 played 52%
eeeee
eeWBe
eeWee
eBWeE
AN
42B9:32B7.
eeeee pro open shape seen 165 times, reply 4,4 played 80%
eeeee
eeWBe
eWBee
eWWBB
AN
44B9.
eeeee pro open shape seen 165 times, reply 3,4 played 47%
eeeee
eeWWW
WeeBB
eeeeE
AN
34B8:25B7:35B7.
eeeee pro open shape seen 165 times, reply 3,2 played 56%
eeeee
eBWeB
eeeee
eWeeE
AN
32B9:34B7.
eeeee pro open shape seen 165 times, reply 2,4 played 44%
eeeee
eBWeB
eeWeW
eeeeE
AN
24B8:32B8.
eeeee pro edge shape seen 165 times, reply 2,4 played 86%
eeWee
eWeee
eeBee
eeeBE
EN
24B9.
eeeee pro edge shape seen 165 times, reply 2,4 played 55%
eeWWe
eWBee
eeeBe
eeWBE
EN
24B9:34B8.
eeeee pro open shape seen 164 times, reply 5,4 played 56%
eeeee
eeWee
eeBWe
WWWBB
AN
54B9:13B7.
eeeee pro open shape seen 164 times, reply 3,5 played 97%
eeeee
eeWee
eWBWe
eBeBB
AN
35B9.
eeeee pro open shape seen 164 times, reply 3,2 played 56%
eeeee
eeWBe
eeWBe
eWBWE
AN
32B9:42B7.
eeeee pro open shape seen 164 times, reply 4,2 played 82%
eeeee
BeWBW
eeBWW
eeBBE
AN
42B9.
eeeee pro open shape seen 164 times, reply 3,4 played 91%
eeeeW
eBWWB
eeeBB
eeeeE
AN
34B9.
eeeee pro edge shape seen 164 times, reply 4,4 played 46%
eeeWe
eWeee
eBWee
eeeeE
EN
44B8:25B8:35B7.
eeeee pro edge shape seen 164 times, reply 5,5 played 100%
eWWBe
WeWBe
eWBBe
eBWWE
EN
55B9.
eeeee pro open shape seen 163 times, reply 4,2 played 50%
eeeee
eeWBe
eeBWB
eeWWE
AN
42B9:32B8.
eeeee pro open shape seen 163 times, reply 4,4 played 99%
eeeee
eeWBe
eWBee
eeWBE
AN
44B9.
eeeee pro open shape seen 163 times, reply 2,3 played 86%
eeeee
eeWWe
eeBWe
eBeBE
AN
23B9.
eeeee pro open shape seen 163 times, reply 3,2 played 100%
eeeBe
eBWWe
eWeee
eeeeE
AN
32B9.
eeeee pro edge shape seen 163 times, reply 3,1 played 36%
eeeBe
eWeee
eeWBB
eeeWE
EN
31B8:22B8.
eeeee pro open shape seen 162 times, reply 2,4 played 86%
eeeee
eeWWe
eeBWB
eWBBW
AN
24B9.
eeeee pro open shape seen 162 times, reply 3,2 played 78%
eeeee
eBWeB
eeWee
eWeeE
AN
32B9.
eeeee pro open shape seen 162 times, reply 3,2 played 41%
eeeee
eBWeB
eBWee
eeeeE
AN
32B8:35B8:22B7.
eeeee pro open shape seen 162 times, reply 2,4 played 56%
eeeee
eBWWe
eeeee
eeWeE
AN
24B9:25B7.
eeeee pro open shape seen 162 times, reply 4,3 played 61%
eeeBe
eeWee
eeeBe
BeeeE
AN
43B9:34B7.
eeeee pro open shape seen 162 times, reply 4,3 played 91%
eeeBe
eeWee
WeBee
WBeeE
AN
43B9.
eeeBe pro edge shape seen 162 times, reply 2,4 played 53%
eeeee
eWeee
eeeee
eeBBE
EN
24B9:33B8.
eeeee pro open shape seen 161 times, reply 5,2 played 16%
eeeee
eeWee
eeeeB
WeeeE
AN
52B7.
eeeee pro open shape seen 161 times, reply 1,2 played 27%
eeeee
eeWeB
Beeee
eeWeB
AN
12B7:51B7.
eeeee pro open shape seen 161 times, reply 3,2 played 100%
eeeee
eBWBB
eWeWW
eeeeE
AN
32B9.
eeeee pro edge shape seen 161 times, reply 3,3 played 45%
eeWBe
eWeBe
eeeee
eeeBE
EN
33B8:25B8.
eeeee pro corner shape seen 161 times, reply 4,3 played 76%
eWeee
eBWeW
eeBee
eeeeE
CN
43B9:32B7.
eeeee pro open shape seen 160 times, reply 3,2 played 56%
eeeee
eeWBe
eeeee
eWWWE
AN
32B9:42B8.
eeeee pro open shape seen 160 times, reply 4,2 played 45%
eeeee
eeWBe
eeWee
BeeWE
AN
42B8:32B7:41B7.
eeeee pro open shape seen 160 times, reply 4,2 played 83%
eeeee
eeWBe
eeWBe
BeWBW
AN
42B9.
eeeee pro open shape seen 160 times, reply 2,4 played 83%
eeeee
eeWWe
eeBee
WeeBE
AN
24B9.
eeeee pro open shape seen 160 times, reply 4,2 played 95%
eeeee
eBWBW
eeeWB
eeeWB
AN
42B9.
eeeee pro edge shape seen 160 times, reply 5,4 played 47%
eeeee
eWWee
eBBWe
eeWBB
EN
54B8:25B8:43B7.
eeeee pro open shape seen 160 times, reply 2,3 played 65%
eeeee
BeWWW
eeBBB
eeeeE
AN
23B9:24B7.
eeeee pro edge shape seen 160 times, reply 4,4 played 34%
eeBee
eWWBe
eeeee
eeeWE
EN
44B8:22B8:42B7.
eeeee pro open shape seen 159 times, reply 1,3 played 32%
eeeee
eeWee
eeeee
BeWBB
AN
13B8:53B7.
eeeee pro open shape seen 159 times, reply 4,3 played 43%
eeeee
eeWee
eeeBe
BeeeE
AN
43B8:34B8.
eeeee pro open shape seen 159 times, reply 3,4 played 70%
eeeee
eeWeB
eBeeB
eeeeE
AN
34B9:23B7.
eeeee pro open shape seen 159 times, reply 4,2 played 98%
eeeee
eeWBW
eeeWB
eWeeE
AN
42B9.
eeeee pro edge shape seen 159 times, reply 2,4 played 45%
eeBee
eWWBB
eeBWe
eeeWE
EN
24B8:22B8.
eeeee pro open shape seen 158 times, reply 2,3 played 32%
eeeee
eeWee
eeeeW
eBeBE
AN
23B8:14B7.
eeeee pro open shape seen 158 times, reply 2,3 played 46%
eeeee
eeWee
eeeeW
eBBeE
AN
23B8:13B7.
eeeee pro open shape seen 158 times, reply 5,5 played 22%
eeeee
eeWeB
eeeee
WeeWE
AN
55B7:51B7:41B7.
eeeee pro open shape seen 158 times, reply 4,4 played 43%
eeeee
eeWeW
eeBee
eBWWE
AN
44B8:24B8.
eeeee pro open shape seen 158 times, reply 1,5 played 70%
eeeee
eeWWe
eWBBe
eBeeE
AN
15B9:23B7.
eeeee pro open shape seen 158 times, reply 3,4 played 39%
eeeee
eBWeW
eeeee
eeeeB
AN
34B8:32B7:24B7.
eeeee pro open shape seen 158 times, reply 5,3 played 46%
eeeee
eBWWe
eeeeB
eeWWB
AN
53B8:52B7.
eeeee pro open shape seen 158 times, reply 3,2 played 69%
eeeeB
eBWee
eeWee
eeeeE
AN
32B9:22B7.
eeeee pro open shape seen 158 times, reply 3,2 played 87%
eeeBe
BeWWB
eeeBW
eeeeW
AN
32B9.
eeeBe pro edge shape seen 158 times, reply 3,4 played 91%
eeWee
eWBWe
eBeBW
eeBeE
EN
34B9.
eeeee pro open shape seen 157 times, reply 2,4 played 98%
eeeee
eeWee
eeBWe
BBWBB
AN
24B9.
eeeee pro open shape seen 157 times, reply 2,3 played 78%
eeeee
eeWee
eeBWW
WeBeB
AN
23B9.
eeeee pro open shape seen 157 times, reply 4,3 played 52%
eeeee
eeWee
eeWBe
eBWBW
AN
43B9:54B7.
eeeee pro open shape seen 157 times, reply 3,5 played 94%
eeeee
eeWee
eWBWe
eeeBW
AN
35B9.
eeeee pro open shape seen 157 times, reply 2,4 played 97%
eeeee
eeWWe
eeBWe
eBWBE
AN
24B9.
eeeee pro open shape seen 157 times, reply 5,1 played 82%
eeeee
eeWWB
eeWBB
eBBWB
AN
51B9.
eeeee pro open shape seen 157 times, reply 2,4 played 38%
eeeee
eBWeW
eeeee
eeeeW
AN
24B8:32B7:34B7.
eeeee pro open shape seen 157 times, reply 1,3 played 23%
eeeeB
eeWee
eeeee
BeWeE
AN
13B7:44B7.
eeeee pro open shape seen 157 times, reply 5,2 played 58%
eeBWe
eWWBe
eeeee
eWeBE
AN
52B9:41B7.
eeeee pro edge shape seen 157 times, reply 4,4 played 54%
eeBWe
eWWBe
eeBee
eeeWE
EN
44B9:22B7.
eeeee pro corner shape seen 157 times, reply 1,4 played 63%
eWeee
eeWee
eWBBe
eBeeE
CN
14B9:42B7.
eeeee pro open shape seen 156 times, reply 3,4 played 52%
eeeee
eeWee
eeeBe
eBBWE
AN
34B9.
eeeee pro open shape seen 156 times, reply 1,2 played 23%
eeeee
eeWee
BeeeB
eeWeB
AN
12B7:52B7.
eeeee pro open shape seen 156 times, reply 2,3 played 58%
eeeee
eeWBe
eeBWW
eeBWB
AN
23B9.
eeeee pro open shape seen 156 times, reply 4,2 played 43%
eeeee
eeWBe
BeWee
eeeeB
AN
42B8:32B8.
eeeee pro open shape seen 156 times, reply 4,3 played 94%
eeeBe
eWWee
eeeBe
eeeeE
AN
43B9.
eeeee pro edge shape seen 156 times, reply 4,2 played 34%
eeBee
eWWBe
eeBWB
eeeWE
EN
42B8:22B7:52B7.
eeWee pro edge shape seen 156 times, reply 5,5 played 80%
eBBWe
eWWBe
eeWBe
eWBWE
EN
55B9:21B7.
eeeee pro open shape seen 155 times, reply 5,3 played 23%
eeeee
eeWee
eeeee
eWeBB
AN
53B7:43B7.
eeeee pro open shape seen 155 times, reply 5,2 played 36%
eeeee
eeWee
eeeBe
eWeBE
AN
52B8:43B7.
eeeee pro open shape seen 155 times, reply 3,4 played 76%
eeeee
eeWeB
eeeBe
eeWBE
AN
34B9.
eeeee pro open shape seen 155 times, reply 3,2 played 59%
eeeee
eeWBe
eeWBe
eBBWE
AN
32B9:42B7.
eeeee pro open shape seen 155 times, reply 2,4 played 92%
eeeee
eeWBB
eeBWW
eeWBW
AN
24B9.
eeeee pro open shape seen 155 times, reply 5,3 played 69%
eeeee
eeWWe
eeeBe
eWWBE
AN
53B9:34B7.
eeeee pro edge shape seen 155 times, reply 3,2 played 52%
eeeee
eWBee
eWWBe
eBBWE
EN
32B9:43B8.
eeeee pro edge shape seen 155 times, reply 4,1 played 47%
eeeee
eWWBB
eeBee
eeeeE
EN
41B8:55B8.
eeWee pro edge shape seen 155 times, reply 2,2 played 84%
eeeee
eWBee
eeeee
eeWeE
EN
22B9.
eeeee pro open shape seen 154 times, reply 3,2 played 65%
eeeee
eeWBe
BeWBe
eeeWW
AN
32B9.
eeeee pro open shape seen 154 times, reply 1,3 played 92%
eeeee
eeWBW
BWeWB
eeeeE
AN
13B9.
eeeee pro open shape seen 154 times, reply 3,4 played 30%
eeeee
eBWeW
eeeee
BeeeE
AN
34B8:22B7:32B7:24B7.
eeeee pro open shape seen 154 times, reply 1,5 played 75%
eeeee
BWWeW
eBWee
eeeeE
AN
15B9.
eeeee pro open shape seen 154 times, reply 5,4 played 96%
eeeeB
eeWBW
eBeWe
eeeeW
AN
54B9.
eeeee pro open shape seen 154 times, reply 1,3 played 50%
eeeBe
eeWee
eBWeW
eBeeE
AN
13B9:55B7.
eeeee pro open shape seen 154 times, reply 5,4 played 84%
eeeWe
eeWee
eeBWe
BeeBE
AN
54B9.
eeeee pro open shape seen 153 times, reply 3,5 played 35%
eeeee
eeWee
eBWeB
eeeeE
AN
35B8:23B8.
eeeee pro open shape seen 153 times, reply 3,5 played 28%
eeeee
eeWBe
eeBWe
BeeWE
AN
35B7:42B7.
eeeee pro open shape seen 153 times, reply 2,3 played 28%
eeeee
eeWBe
BeBWe
eeeWE
AN
23B7:32B7:42B7:35B7.
eeeee pro open shape seen 153 times, reply 3,2 played 69%
eeeee
eeWBe
Weeee
eeeWE
AN
32B9.
eeeee pro open shape seen 153 times, reply 3,4 played 67%
eeeeW
eeWeW
eBeBB
eeeeE
AN
34B9.
eeeeB pro open shape seen 153 times, reply 1,5 played 92%
eBWee
BWWee
eBWWe
eeBeE
AN
15B9.
eeeee pro open shape seen 152 times, reply 4,2 played 74%
eeeee
eeWBe
eeWee
BeeeB
AN
42B9.
eeeee pro open shape seen 152 times, reply 4,2 played 70%
eeeee
eeWBe
eeWBW
BeeWB
AN
42B9.
eeeee pro open shape seen 152 times, reply 1,3 played 36%
eeeee
eBWeW
eWeeW
eeeeE
AN
13B8:22B7:14B7.
eeeee pro edge shape seen 152 times, reply 2,4 played 67%
eeeee
eWBee
eeWBe
eeeBE
EN
24B9:32B7.
eeeee pro edge shape seen 152 times, reply 5,4 played 59%
eeeee
eWWee
eBBWe
eeWBE
EN
54B9:25B8.
eeeee pro open shape seen 152 times, reply 3,2 played 98%
eeeWe
eBWBe
eBWee
eBWeE
AN
32B9.
eeeee pro open shape seen 152 times, reply 2,3 played 75%
eBeBe
eeWee
eBWeW
eeeeE
AN
23B9:32B7.
eeeee pro open shape seen 151 times, reply 3,2 played 94%
eeeee
eBWBB
eBWWe
eeeeE
AN
32B9.
eeeee pro open shape seen 151 times, reply 2,5 played 51%
eeeee
eBWWe
BWeee
eeeeE
AN
25B9:22B8.
eeeee pro edge shape seen 151 times, reply 4,3 played 79%
eeWBe
eWBee
eWWBe
eWBeE
EN
43B9:31B7.
eeeee pro edge shape seen 151 times, reply 2,4 played 98%
eeWWW
eWBBB
eeeee
eeWeE
EN
24B9.
eeeee pro open shape seen 150 times, reply 2,3 played 32%
eeeee
eeWeB
eeeWB
eeBBW
AN
23B8:25B7:34B7.
eeeee pro open shape seen 150 times, reply 2,3 played 64%
eeeee
eeWeW
eBWee
eeBWW
AN
23B9.
eeeee pro open shape seen 150 times, reply 3,2 played 72%
eeeee
eeWBe
eeeeB
BeWeE
AN
32B9.
eeeee pro open shape seen 150 times, reply 4,2 played 40%
eeeee
eeWBe
eeeWB
BeeWB
AN
42B8:32B7.
eeeee pro open shape seen 150 times, reply 3,2 played 34%
eeeee
eeWBe
eeWee
eeeWW
AN
32B8:42B8:41B7.
eeeee pro open shape seen 150 times, reply 4,2 played 67%
eeeee
eeWBe
eeWeB
eeWBE
AN
42B9:32B7.
eeeee pro edge shape seen 150 times, reply 1,4 played 44%
eeeee
eWeee
eBeee
eWBBB
EN
14B8:33B7:34B7.
eeeee pro edge shape seen 150 times, reply 3,3 played 72%
eeeee
eWeee
eBWee
eeBeE
EN
33B9:25B7.
eeeee pro open shape seen 150 times, reply 4,4 played 33%
eeeee
BeWeB
eeeee
eeeeW
AN
44B8.
eeeee pro edge shape seen 150 times, reply 1,2 played 92%
eeeBe
WBBee
eWWWe
eeeeE
EN
12B9.
eeeee pro open shape seen 149 times, reply 2,4 played 92%
eeeee
eeWee
eeBWe
eWBBW
AN
24B9.
eeeee pro open shape seen 149 times, reply 4,3 played 54%
eeeee
eeWee
eWBWe
eeBBW
AN
43B9:25B7.
eeeee pro open shape seen 149 times, reply 2,2 played 85%
eeBee
eBWeB
eeWee
eeeWE
AN
22B9.
eeeee pro edge shape seen 149 times, reply 2,4 played 95%
eeWee
eWBWe
eeBWe
eeBWE
EN
24B9.
eeeee pro open shape seen 148 times, reply 3,4 played 42%
eeeee
eeWee
eeeeB
eeeBW
AN
34B8:44B7.
eeeee pro open shape seen 148 times, reply 2,3 played 29%
eeeee
eeWee
eeeeW
BeBeE
AN
23B7:13B7.
eeeee pro open shape seen 148 times, reply 5,4 played 42%
eeeee
eeWee
eeWBe
eeWBW
AN
54B8:43B8.
eeeee pro open shape seen 148 times, reply 1,4 played 74%
eeeee
eeWee
eeWBe
BeBWW
AN
14B9.
eeeee pro open shape seen 148 times, reply 4,4 played 62%
eeeee
eeWeW
WWBee
BBeeE
AN
44B9:23B7.
eeeee pro open shape seen 148 times, reply 3,2 played 46%
eeeee
eeWBe
eeeee
eWWBB
AN
32B8:42B8.
eeeee pro open shape seen 148 times, reply 5,3 played 33%
eeeee
eeWBe
eBWWB
eeBBW
AN
53B8:23B7:32B7.
eeeee pro open shape seen 148 times, reply 3,2 played 91%
eeeee
eeWBe
Beeee
WWWeE
AN
32B9.
eeeee pro edge shape seen 148 times, reply 4,5 played 93%
eeeee
eWBee
eWBeW
eeWeE
EN
45B9.
eeeee pro open shape seen 148 times, reply 3,4 played 51%
eeeee
BeWeB
eeeBe
eeeeE
AN
34B9:42B7.
eeeee pro open shape seen 148 times, reply 2,4 played 91%
eeeWe
WeWee
BeBWe
eeeBE
AN
24B9.
eeeee pro edge shape seen 148 times, reply 2,5 played 96%
eeBee
eWeee
eBWWW
eeBBB
EN
25B9.
eeeee pro open shape seen 147 times, reply 4,3 played 17%
eeeee
eeWee
eeeeB
eeWWW
AN
43B7.
eeeee pro open shape seen 147 times, reply 2,3 played 68%
eeeee
eeWee
eeBWe
eeBWW
AN
23B9:43B7.
eeeee pro open shape seen 147 times, reply 2,3 played 70%
eeeee
eeWeW
WeBWe
eeeBB
AN
23B9:24B7.
eeeee pro open shape seen 147 times, reply 3,2 played 80%
eeeee
eeWBB
eeeWW
eWeeE
AN
32B9.
eeeee pro open shape seen 147 times, reply 4,2 played 93%
eeeee
eeWBW
eeeWB
eBeWB
AN
42B9.
eeeee pro edge shape seen 147 times, reply 4,4 played 68%
eeeWe
eWeee
eBWeB
eWBeE
EN
44B9:33B8.
eeeee pro open shape seen 147 times, reply 1,5 played 46%
eeBee
eWWWe
eeeee
eeBeB
AN
15B8.
eeeee pro edge shape seen 147 times, reply 2,4 played 43%
eeWee
eWBee
eeeee
eeBeE
EN
24B8:43B7:22B7.
eeeee pro corner shape seen 147 times, reply 3,2 played 67%
eWeeW
eBWWB
eeBBB
eeeeE
CN
32B9.
eeeee pro open shape seen 146 times, reply 4,3 played 41%
eeeee
eeWee
eeeBe
WeWBE
AN
43B8:34B7:52B7.
eeeee pro open shape seen 146 times, reply 2,4 played 92%
eeeee
eeWeW
eeBee
eWBWE
AN
24B9.
eeeee pro open shape seen 146 times, reply 3,2 played 78%
eeeee
eeWBB
eeBWB
eeWWW
AN
32B9:24B7.
eeeee pro open shape seen 146 times, reply 2,5 played 80%
eeeee
eeWWe
eWBBW
eeeeB
AN
25B9.
eeeee pro open shape seen 146 times, reply 3,2 played 99%
eeeee
eBWBB
eBWWW
BWeeE
AN
32B9.
eeeee pro edge shape seen 146 times, reply 3,2 played 94%
eeeee
eWBWe
eeWBB
eeeWB
EN
32B9.
eeeee pro open shape seen 146 times, reply 5,2 played 98%
eeeWe
eWWeW
eeeWB
eeeeB
AN
52B9.
eeeee pro corner shape seen 146 times, reply 1,2 played 100%
eWeee
eBWWe
eeBeW
eBeeE
CN
12B9.
eeeee pro open shape seen 145 times, reply 4,2 played 23%
eeeee
eeWeB
eeeeB
eeWWW
AN
42B7:51B7:32B7.
eeeee pro open shape seen 145 times, reply 3,4 played 52%
eeeee
eeWeW
eBeBe
eeeeE
AN
34B9:23B7:43B7.
eeeee pro edge shape seen 145 times, reply 2,2 played 97%
eeeee
eWBBB
eeWWB
eeeeW
EN
22B9.
eeeee pro open shape seen 145 times, reply 3,2 played 84%
eeeBe
eBWee
eeeWe
eeBWE
AN
32B9.
eeeee pro open shape seen 145 times, reply 3,2 played 92%
eeeBe
eBWee
eeWeW
eeeeE
AN
32B9.
eeeee pro open shape seen 145 times, reply 4,3 played 88%
eeeBe
eWWee
eeeBe
eWeeE
AN
43B9.
eeeee pro open shape seen 144 times, reply 4,3 played 50%
eeeee
eeWee
eeWBe
eBBWB
AN
43B9.
eeeee pro open shape seen 144 times, reply 4,5 played 61%
eeeee
eeWee
eeWBe
eWBeW
AN
45B9:43B7.
eeeee pro open shape seen 144 times, reply 2,3 played 72%
eeeee
eeWeB
eBWee
eBeWE
AN
23B9.
eeeee pro open shape seen 144 times, reply 4,2 played 64%
eeeee
eeWBe
eeWee
BeWBB
AN
42B9.
eeeee pro open shape seen 144 times, reply 2,4 played 38%
eeeee
eBWWe
eeeBe
eeBeE
AN
24B8:22B7:34B7.
eeeee pro edge shape seen 144 times, reply 2,2 played 57%
eeeee
eWBeB
eeeee
eeeeE
EN
22B9:32B8.
eeeee pro open shape seen 144 times, reply 3,2 played 94%
eeeBe
eBWeB
eeWee
eeeeE
AN
32B9.
eeeee pro edge shape seen 144 times, reply 3,2 played 51%
eeeBB
eWBWe
eeeWe
eeWeE
EN
32B9:22B8.
eeeee pro edge shape seen 144 times, reply 4,4 played 38%
eeWee
eWBBe
eeWee
eeeeB
EN
44B8:24B8.
eeeee pro edge shape seen 144 times, reply 2,2 played 41%
eeWBe
eWBee
eeeee
eeWeE
EN
22B8:31B8:43B7.
eeeee pro open shape seen 143 times, reply 4,3 played 25%
eeeee
eeWeB
eeeeB
eBBBW
AN
43B7:23B7.
eeeee pro open shape seen 143 times, reply 2,4 played 23%
eeeee
eeWeB
eeBeB
eeeeE
AN
24B7:23B7.
eeeee pro open shape seen 143 times, reply 4,2 played 54%
eeeee
eeWeB
eeWBe
eeWBE
AN
42B9:51B7.
eeeee pro open shape seen 143 times, reply 3,2 played 39%
eeeeB
eBWee
eeWeW
eeeeE
AN
32B8:21B8:22B7.
eeeee pro open shape seen 143 times, reply 4,3 played 64%
eeeBe
eeWee
eeeBe
WeWBE
AN
43B9:34B7.
eeeee pro open shape seen 142 times, reply 5,2 played 26%
eeeee
eeWee
eeeeB
BeeWE
AN
52B7:53B7.
eeeee pro open shape seen 142 times, reply 4,3 played 61%
eeeee
eeWee
eWBWW
eWBBB
AN
43B9:23B8.
eeeee pro open shape seen 142 times, reply 5,2 played 22%
eeeee
eeWeB
eeeee
eeWBE
AN
52B7.
eeeee pro open shape seen 142 times, reply 4,2 played 50%
eeeee
eeWBe
eeBWe
eeBeW
AN
42B9:23B7.
eeeee pro open shape seen 142 times, reply 4,2 played 42%
eeeee
eeWBe
eBBWe
eBWWE
AN
42B8:32B7:23B7.
eeeee pro edge shape seen 142 times, reply 2,2 played 36%
eeeee
eWeBB
eeeeW
eeWeE
EN
22B8:33B8.
eeeee pro open shape seen 142 times, reply 4,5 played 79%
eeeBe
eeWee
eBWeW
eeBeE
AN
45B9.
eeeee pro edge shape seen 142 times, reply 4,1 played 54%
eeBWe
eWWBB
eeBWW
eeeeE
EN
41B9:52B7:22B7.
eeeee pro edge shape seen 142 times, reply 4,3 played 100%
eeWBe
eWBee
eeWBe
eeWBE
EN
43B9.
eeeee pro open shape seen 141 times, reply 2,4 played 56%
eeeee
eeWee
eeeeW
WeBeE
AN
24B9.
eeeee pro open shape seen 141 times, reply 2,3 played 45%
eeeee
eeWBe
eeBWe
WeBWE
AN
23B8:24B7.
eeeee pro open shape seen 141 times, reply 3,4 played 92%
eeeee
eeWBe
eBeee
eeWeE
AN
34B9.
eeeee pro open shape seen 141 times, reply 1,5 played 53%
eeeee
eeWWe
eBWBe
eWBWE
AN
15B9:14B8.
eeeee pro edge shape seen 141 times, reply 2,5 played 63%
eeBee
eWBWe
eBWWe
eeBWE
EN
25B9:22B8.
eeeee pro edge shape seen 141 times, reply 2,4 played 98%
eeBBB
eWWBW
eeBWW
eeeeE
EN
24B9.
eeeee pro edge shape seen 141 times, reply 3,3 played 48%
eeWee
eWeeW
eeBee
eeeBE
EN
33B8:24B8.
eeWee pro edge shape seen 141 times, reply 2,4 played 100%
eWBWe
WBBWe
eeBWe
eBWWE
EN
24B9.
eeeee pro open shape seen 140 times, reply 4,4 played 50%
eeeee
eeWBe
eeeee
eWBBW
AN
44B9:24B8.
eeeee pro open shape seen 140 times, reply 2,4 played 95%
eeeee
eeWBe
eeBWW
eWWBW
AN
24B9.
eeeee pro open shape seen 140 times, reply 4,2 played 57%
eeeee
eeWBe
eeWBW
eeBWB
AN
42B9:32B7.
eeeee pro open shape seen 140 times, reply 4,2 played 52%
eeeee
eeWBW
eBWWB
eeBBW
AN
42B9:23B7.
eeeee pro open shape seen 140 times, reply 2,5 played 81%
eeeee
eeWWW
eWBBW
eeeeB
AN
25B9.
eeeee pro open shape seen 140 times, reply 3,2 played 96%
eeeee
eBWBe
eeWBe
eWeBE
AN
32B9.
eeeee pro edge shape seen 140 times, reply 2,2 played 72%
eeeee
eWBee
eWBee
eeeBE
EN
22B9.
eeeee pro open shape seen 140 times, reply 2,4 played 74%
eeeee
WeWWW
eeBBB
eeeeE
AN
24B9.
eeeee pro edge shape seen 140 times, reply 4,4 played 57%
eeBee
eWWBe
eeeee
eeWeE
EN
44B9:45B7.
eeeee pro open shape seen 139 times, reply 3,4 played 42%
eeeee
eeWeB
eeeBe
eWeeE
AN
34B8:52B8.
eeeee pro open shape seen 139 times, reply 2,4 played 32%
eeeee
eeWBe
eeBWe
eeeeW
AN
24B8:23B7:45B7:35B7.
eeeee pro open shape seen 139 times, reply 3,2 played 35%
eeeee
eeWBe
eeWWB
eBBWB
AN
32B8:42B7:15B7.
eeeee pro open shape seen 139 times, reply 2,3 played 29%
eeeee
eeWWB
eBeBW
eeeBW
AN
23B7:15B7:14B7.
eeeee pro open shape seen 139 times, reply 3,5 played 95%
eeeee
eeWWB
eBWBW
eeeBE
AN
35B9.
eeeee pro open shape seen 139 times, reply 3,2 played 76%
eeeee
eBWeB
BeWee
eeeeE
AN
32B9.
eeeee pro open shape seen 139 times, reply 2,4 played 42%
eeeee
eBWWe
eeeee
eeeeB
AN
24B8:14B7:22B7.
eeeee pro open shape seen 139 times, reply 3,4 played 48%
eeeee
eWWeB
eBeee
eeeeE
AN
34B8:13B7.
eeeee pro open shape seen 139 times, reply 3,4 played 58%
eeeeW
eBWBW
eeeWB
eeeeE
AN
34B9:42B8.
eeeee pro edge shape seen 139 times, reply 4,2 played 35%
eeBee
eWWBe
eeBWB
eeeWW
EN
42B8:22B7:52B7:53B7.
eeeee pro open shape seen 138 times, reply 1,5 played 51%
eeeee
eeWee
eBWBe
eWBWE
AN
15B9:23B8.
eeeee pro open shape seen 138 times, reply 3,4 played 35%
eeeee
eeWee
BeeeB
eeeeB
AN
34B8:24B7.
eeeee pro open shape seen 138 times, reply 3,2 played 69%
eeeee
eeWBe
eeeee
BWWeE
AN
32B9.
eeeee pro open shape seen 138 times, reply 4,2 played 64%
eeeee
eeWBe
eeWee
eeeBB
AN
42B9.
eeeee pro open shape seen 138 times, reply 4,2 played 36%
eeeee
eeWBe
BeeWB
eeeWB
AN
42B8:34B8.
eeeee pro open shape seen 138 times, reply 2,3 played 66%
eeeee
eeWWe
eeBWe
eBeBB
AN
23B9.
eeeee pro open shape seen 138 times, reply 1,5 played 44%
eeeee
eeWWe
eeWBe
eeBBE
AN
15B8:25B7.
eeeee pro edge shape seen 138 times, reply 3,3 played 44%
eeBee
eWeee
eeeBe
eeWBE
EN
33B8:22B8.
eeeee pro edge shape seen 138 times, reply 2,4 played 99%
eeBBe
eWWBW
eeBWW
eeeeE
EN
24B9.
eeeee pro open shape seen 137 times, reply 1,3 played 39%
eeeee
eeWee
eeWBB
BBBWW
AN
13B8:42B7.
eeeee pro open shape seen 137 times, reply 2,3 played 53%
eeeee
eeWee
eBWBB
eeBWB
AN
23B9:25B7.
eeeee pro open shape seen 137 times, reply 4,2 played 87%
eeeee
eeWBe
eeWee
BeWBE
AN
42B9.
eeeee pro open shape seen 137 times, reply 3,2 played 38%
eeeee
eeWBe
eeWBe
BeeeE
AN
32B8:42B8.
eeeee pro open shape seen 137 times, reply 2,3 played 63%
eeeee
eeWWe
eWBee
eWBeE
AN
23B9:54B7.
eeeee pro edge shape seen 137 times, reply 3,4 played 63%
eeeee
eWeBe
eeeee
eeeWE
EN
34B9.
eeeee pro open shape seen 137 times, reply 5,2 played 99%
eeeWe
eeWBB
eeBWW
BeeBW
AN
52B9.
eeeee pro edge shape seen 137 times, reply 2,2 played 48%
eeBee
eWeee
eeeee
eeBeE
EN
22B8:33B8.
eeeee pro open shape seen 137 times, reply 4,3 played 89%
eeBWe
eWWee
eeeBe
eBeeE
AN
43B9.
eeBee pro edge shape seen 137 times, reply 2,5 played 91%
eeeee
eWWBB
eBBWB
eeWWE
EN
25B9.
eeeee pro open shape seen 136 times, reply 5,1 played 22%
eeeee
eeWeB
eeeeB
eeWWB
AN
51B7:42B7.
eeeee pro open shape seen 136 times, reply 2,5 played 50%
eeeee
eeWBe
eBBWB
eeWWE
AN
25B9:23B8.
eeeee pro open shape seen 136 times, reply 4,4 played 31%
eeeee
eeWBe
eWeee
WeeeE
AN
44B8:32B7:42B7.
eeeee pro open shape seen 136 times, reply 3,2 played 35%
eeeee
eeWBe
BeWee
BeeeE
AN
32B8:44B7:42B7.
eeeee pro edge shape seen 136 times, reply 3,3 played 88%
eeBee
eWeee
eBWeW
eeeeE
EN
33B9.
eeBee pro edge shape seen 136 times, reply 1,3 played 100%
eBWBe
eWWBe
eeWBe
eWBBE
EN
13B9.
eeeee pro open shape seen 135 times, reply 1,3 played 20%
eeeee
eeWee
eeeeW
eBeBB
AN
13B7:23B7:14B7.
eeeee pro open shape seen 135 times, reply 1,4 played 57%
eeeee
eeWee
eWBeW
eBWeE
AN
14B9:44B7:45B7.
eeeee pro open shape seen 135 times, reply 3,2 played 40%
eeeee
eeWBe
eeeee
eWWBE
AN
32B8:42B8:44B7.
eeeee pro open shape seen 135 times, reply 4,2 played 51%
eeeee
eeWBe
eeWeW
eeeWB
AN
42B9:53B7.
eeeee pro open shape seen 135 times, reply 4,2 played 59%
eeeee
eeWBe
eeWBe
WeeWB
AN
42B9:32B8.
eeeee pro open shape seen 135 times, reply 5,2 played 45%
eeeee
eeWWB
WeeBe
eeeeE
AN
52B8:54B8.
eeeee pro edge shape seen 135 times, reply 3,2 played 50%
eeeee
eWeBe
eeeBW
eeWWB
EN
32B9:22B7:52B7.
eeeee pro open shape seen 135 times, reply 3,2 played 94%
eeeeW
eBWBB
eeWWB
eeeBW
AN
32B9.
eeeee pro open shape seen 135 times, reply 2,2 played 56%
eeeBe
eBWeW
eeeWe
eeeeE
AN
22B9:32B8.
eeeee pro open shape seen 135 times, reply 3,2 played 66%
eeeBe
eBWeW
eeWee
eeeeE
AN
32B9:21B7.
eeeee pro edge shape seen 135 times, reply 2,2 played 57%
eeWee
eWBBe
eeWBe
eeWeE
EN
22B9:24B7:42B7.
eeeee pro open shape seen 135 times, reply 3,2 played 71%
eBeeB
eeWee
eeeee
WeeeE
AN
32B9.
eeeee pro corner shape seen 135 times, reply 2,1 played 99%
eWBBe
eWWBW
eBBWW
eeeeE
CN
21B9.
eeeee pro open shape seen 134 times, reply 2,3 played 88%
eeeee
eeWee
eeBWW
eBeBB
AN
23B9.
eeeee pro open shape seen 134 times, reply 2,4 played 59%
eeeee
eeWee
eeBWW
BeeBE
AN
24B9:23B7.
eeeee pro open shape seen 134 times, reply 3,5 played 46%
eeeee
eeWee
eWBWW
WBeBE
AN
35B8:14B8.
eeeee pro open shape seen 134 times, reply 3,5 played 48%
eeeee
eeWeW
eWBeW
eeeeE
AN
35B8:25B7.
eeeee pro open shape seen 134 times, reply 4,2 played 40%
eeeee
eeWBe
eBWBW
eWBWW
AN
42B8:15B8.
eeeee pro open shape seen 134 times, reply 4,2 played 82%
eeeee
eBWBW
eeeWB
eeeeW
AN
42B9.
eeeee pro open shape seen 134 times, reply 3,4 played 89%
eeeee
eBWWB
eeeBe
eeeeE
AN
34B9.
eeeee pro open shape seen 134 times, reply 2,4 played 100%
eeeee
BeWBW
eeBWW
eeWBB
AN
24B9.
eeeee pro open shape seen 134 times, reply 3,2 played 99%
eeeee
BBWBB
WWWWW
eeeeE
AN
32B9.
eeeee pro edge shape seen 134 times, reply 4,4 played 73%
eeBee
eWeee
eBWee
eWBeE
EN
44B9:15B7.
eeeee pro open shape seen 133 times, reply 4,3 played 53%
eeeee
eeWee
eeeBe
eBeeE
AN
43B9:34B7.
eeeee pro open shape seen 133 times, reply 4,3 played 63%
eeeee
eeWee
eeeBe
eWeBW
AN
43B9.
eeeee pro open shape seen 133 times, reply 2,5 played 36%
eeeee
eeWee
eeeBe
BeBeE
AN
25B8:43B8.
eeeee pro open shape seen 133 times, reply 4,3 played 60%
eeeee
eeWee
eeBWe
WeBWB
AN
43B9:24B7:23B7.
eeeee pro open shape seen 133 times, reply 2,4 played 57%
eeeee
eeWBe
BeBWe
BeWeE
AN
24B9:32B8.
eeeee pro edge shape seen 133 times, reply 3,2 played 52%
eeeee
eWBeB
eeWBe
eeWBE
EN
32B9:22B8.
eeeee pro edge shape seen 133 times, reply 2,2 played 96%
eeeee
eWBBe
eeWWB
eeWBE
EN
22B9.
eeeee pro open shape seen 133 times, reply 5,4 played 96%
eeeee
eWWeW
eeBWe
eeeBE
AN
54B9.
eeeee pro open shape seen 133 times, reply 2,2 played 44%
eeeeB
eBWWB
eeeeW
eeeeE
AN
22B8:24B8.
eeeee pro edge shape seen 133 times, reply 3,2 played 100%
eWeee
WeWBe
eWBBe
eeWBE
EN
32B9.
eeeee pro open shape seen 132 times, reply 2,3 played 43%
eeeee
eeWee
eeBWW
WeBWB
AN
23B8:24B8.
eeeee pro open shape seen 132 times, reply 4,2 played 77%
eeeee
eeWBe
eeWBB
eeeWW
AN
42B9:32B7.
eeeee pro edge shape seen 132 times, reply 1,4 played 59%
eeeee
eWeBe
eBeee
eWBBE
EN
14B9.
eeeee pro edge shape seen 132 times, reply 3,2 played 92%
eeeee
eWBee
eWWBe
eWBBE
EN
32B9.
eeeee pro open shape seen 132 times, reply 1,2 played 34%
eeeeB
BWWee
eBeWe
eeeeE
AN
12B8:14B8:55B7.
eeeee pro open shape seen 132 times, reply 4,3 played 65%
eeeBe
eeWee
eBeee
eeeBE
AN
43B9.
eeeee pro open shape seen 131 times, reply 4,3 played 29%
eeeee
eeWee
eeeeB
eBWWB
AN
43B7:13B7.
eeeee pro open shape seen 131 times, reply 3,2 played 47%
eeeee
eeWBe
eeeee
BeWeB
AN
32B8:42B8.
eeeee pro open shape seen 131 times, reply 2,4 played 39%
eeeee
eBWWe
eeeBW
eBeBE
AN
24B8:34B8.
eeeee pro edge shape seen 131 times, reply 5,4 played 93%
eeeee
eWWee
eBBWe
eWWBE
EN
54B9.
eeeee pro open shape seen 131 times, reply 3,4 played 93%
eeeeW
eeWWB
eBeBe
eeeeE
AN
34B9.
eeeee pro open shape seen 131 times, reply 3,4 played 75%
eeeBe
eeWee
eBeBe
eeeeE
AN
34B9.
eeeee pro edge shape seen 131 times, reply 4,5 played 62%
eeeBe
eWeee
eeeBe
eeWeE
EN
45B9:22B7.
eeeee pro edge shape seen 131 times, reply 2,1 played 56%
eBWee
eWeee
eeeee
eeWeE
EN
21B9:42B7:31B7.
eeeee pro corner shape seen 131 times, reply 2,4 played 64%
eWeee
eBWWW
eeBWB
eeBBW
CN
24B9:14B7.
eeeee pro open shape seen 130 times, reply 1,3 played 23%
eeeee
eeWee
eeeeB
BeeWB
AN
13B7:52B7.
eeeee pro open shape seen 130 times, reply 5,2 played 86%
eeeee
eeWee
eeWBB
BWBWW
AN
52B9.
eeeee pro open shape seen 130 times, reply 2,3 played 53%
eeeee
eeWee
eBeWe
eeeWB
AN
23B9:12B7.
eeeee pro open shape seen 130 times, reply 3,2 played 27%
eeeee
eeWBe
eBWBe
eWBWW
AN
32B7:42B7:14B7:23B7.
eeeee pro open shape seen 130 times, reply 3,5 played 28%
eeeee
eeWWe
BeBWe
eeeBE
AN
35B7:23B7:24B7:55B7.
eeeee pro open shape seen 130 times, reply 3,2 played 42%
eeeee
eBWeB
eeeee
eeeeW
AN
32B8:34B8.
eeeee pro edge shape seen 130 times, reply 3,2 played 34%
eeeee
eWBee
eeeeB
eeWeW
EN
32B8:22B7:24B7.
eeeee pro edge shape seen 130 times, reply 3,2 played 80%
eeeee
eWBee
eWeee
eeeBE
EN
32B9.
eeeee pro edge shape seen 130 times, reply 2,2 played 82%
eeeee
eWBBB
eBWWW
eWeeE
EN
22B9.
eeeee pro edge shape seen 130 times, reply 2,4 played 65%
eeeee
eWWWe
eeBBB
eeeeE
EN
24B9:53B7.
eeeee pro open shape seen 130 times, reply 3,4 played 56%
eeeeW
eeWee
eBeBe
eeeeB
AN
34B9.
eeeee pro open shape seen 130 times, reply 5,2 played 37%
eeBee
eWWWe
eeWBB
eeeeE
AN
52B8:51B8.
eeeee pro open shape seen 130 times, reply 3,2 played 98%
eBeeB
eeWee
WeeWe
eeeeE
AN
32B9.
eeeee pro open shape seen 129 times, reply 4,3 played 47%
eeeee
eeWee
eBWBe
eWBBW
AN
43B8:54B7.
eeeee pro open shape seen 129 times, reply 3,2 played 34%
eeeee
eeWBe
eeeee
BeWeW
AN
32B8:42B7:44B7.
eeeee pro open shape seen 129 times, reply 3,2 played 44%
eeeee
eeWBe
WeeWB
eeeWB
AN
32B8:42B8.
eeeee pro open shape seen 129 times, reply 4,4 played 72%
eeeee
eWWeB
eWBee
eBeeE
AN
44B9:35B7.
eeeee pro edge shape seen 129 times, reply 2,2 played 71%
eeeeB
eWBee
eeeee
eeWeE
EN
22B9.
eeeee pro open shape seen 129 times, reply 3,4 played 61%
eeeeW
eeWee
eBeeB
eeeeE
AN
34B9:23B7.
eeeee pro open shape seen 129 times, reply 2,2 played 44%
eeeWe
eBWee
eeeee
eeeWE
AN
22B8:24B8.
eeeee pro open shape seen 128 times, reply 4,3 played 43%
eeeee
eeWee
eeeeB
eeBBW
AN
43B8.
eeeee pro open shape seen 128 times, reply 3,4 played 72%
eeeee
eeWeB
BeeeB
eeeeE
AN
34B9.
eeeee pro open shape seen 128 times, reply 3,4 played 26%
eeeee
eeWBe
Beeee
BWeeE
AN
34B7:32B7:42B7.
eeeee pro open shape seen 128 times, reply 2,5 played 56%
eeeee
eeWWe
WeWBe
eeBeE
AN
25B9:54B7.
eeeee pro edge shape seen 128 times, reply 3,2 played 69%
eeeee
eWBee
eeeee
eWeBE
EN
32B9.
eeeee pro edge shape seen 128 times, reply 3,2 played 59%
eeeee
eWBee
eWWBe
eBBWW
EN
32B9:43B7.
eeeee pro edge shape seen 128 times, reply 3,2 played 97%
eeeee
eWBWe
eeWBW
eeWBE
EN
32B9.
eeeee pro open shape seen 128 times, reply 3,4 played 71%
eeeeW
eeWeW
BeeBB
eeeeE
AN
34B9.
eeWBe pro edge shape seen 128 times, reply 3,5 played 82%
eWWBe
WeWBe
eWBee
eBeeE
EN
35B9.
eeeee pro open shape seen 127 times, reply 3,4 played 74%
eeeee
eeWee
eeeBB
BBBWE
AN
34B9.
eeeee pro open shape seen 127 times, reply 2,5 played 23%
eeeee
eeWee
eeeWe
eeBBW
AN
25B7:23B7:15B7.
eeeee pro open shape seen 127 times, reply 2,3 played 81%
eeeee
eeWee
eeBWe
eBeWE
AN
23B9.
eeeee pro open shape seen 127 times, reply 2,4 played 90%
eeeee
eeWee
eeBWW
WeWBB
AN
24B9.
eeeee pro open shape seen 127 times, reply 2,5 played 38%
eeeee
eeWee
eeWBB
eeBWB
AN
25B8:52B7:42B7.
eeeee pro open shape seen 127 times, reply 3,5 played 51%
eeeee
eeWeW
eeWBe
eeeeB
AN
35B9:43B8.
eeeee pro open shape seen 127 times, reply 4,2 played 53%
eeeee
eeWBe
eeWee
eBWBB
AN
42B9:32B7.
eeeee pro open shape seen 127 times, reply 4,5 played 72%
eeeee
eeWBe
eWeWB
eeeeW
AN
45B9:42B7.
eeeee pro open shape seen 127 times, reply 4,1 played 36%
eeeee
eeWBB
BeWWW
eeeeE
AN
41B8:32B8.
eeeee pro open shape seen 127 times, reply 5,3 played 81%
eeeee
eeWWe
eeWBB
eWBeE
AN
53B9.
eeeee pro open shape seen 127 times, reply 3,4 played 47%
eeeee
eBWeB
eWeeB
eeeeE
AN
34B8:22B7.
eeeee pro open shape seen 127 times, reply 2,2 played 69%
eeeee
eBWWe
eeeee
BeWeE
AN
22B9:24B7.
eeeee pro edge shape seen 127 times, reply 2,2 played 78%
eeeee
eWBBe
eeWeB
eeeeE
EN
22B9.
eeeee pro open shape seen 127 times, reply 4,2 played 88%
eeeee
BeWBW
eeBWW
eeBBW
AN
42B9.
eeeee pro edge shape seen 127 times, reply 1,5 played 98%
eeeee
WeeWe
BWWee
eBBBE
EN
15B9.
eeeee pro open shape seen 127 times, reply 2,3 played 25%
eeeeB
eeWeW
eBeeW
eeeeE
AN
23B7:34B7:51B7:42B7.
eeeee pro open shape seen 127 times, reply 1,3 played 61%
eeeBe
eeWeB
eBeWB
eeWeW
AN
13B9:31B7.
eeeee pro open shape seen 127 times, reply 5,4 played 51%
eeeBe
eeWWB
Beeee
eeeeW
AN
54B9:32B7.
eeeee pro edge shape seen 127 times, reply 3,3 played 52%
eeBee
eWeee
eeeBe
eeWBB
EN
33B9:22B8.
eeeee pro open shape seen 126 times, reply 5,3 played 36%
eeeee
eeWBe
WeeWB
eeeeE
AN
53B8:42B7:34B7.
eeeee pro open shape seen 126 times, reply 2,3 played 38%
eeeee
eeWBe
WeBWe
eeBWE
AN
23B8:54B7:53B7.
eeeee pro open shape seen 126 times, reply 3,5 played 65%
eeeee
eeWWe
WeBBW
eeeWB
AN
35B9.
eeeee pro edge shape seen 126 times, reply 3,2 played 53%
eeeee
eWeee
eeWeB
eWBBE
EN
32B9:52B7.
eeeee pro edge shape seen 126 times, reply 2,4 played 68%
eeeee
eWeWe
eeeee
eeBeB
EN
24B9:34B7.
eeeee pro open shape seen 126 times, reply 3,2 played 95%
eeeBB
eBWeW
eBWee
eeeeE
AN
32B9.
eeeee pro open shape seen 126 times, reply 2,2 played 92%
eeeBB
eBWWW
BWeee
eeeeE
AN
22B9.
eeeee pro edge shape seen 126 times, reply 4,3 played 100%
eeWee
eWBee
eeWBe
eeWBE
EN
43B9.
eeeee pro open shape seen 125 times, reply 2,3 played 30%
eeeee
eeWee
eeeee
eBeBE
AN
23B8.
eeeee pro open shape seen 125 times, reply 4,5 played 33%
eeeee
eeWee
eeeWe
eeeeB
AN
45B8:24B8:35B7.
eeeee pro open shape seen 125 times, reply 2,5 played 22%
eeeee
eeWee
eeeWe
eeBWB
AN
25B7:23B7.
eeeee pro open shape seen 125 times, reply 5,4 played 48%
eeeee
eeWee
eeeWe
eWWBB
AN
54B8.
eeeee pro open shape seen 125 times, reply 2,4 played 88%
eeeee
eeWee
eeBWW
eWBBW
AN
24B9.
eeeee pro open shape seen 125 times, reply 1,3 played 34%
eeeee
eeWee
eeWBB
BeBWE
AN
13B8:52B7.
eeeee pro open shape seen 125 times, reply 2,3 played 83%
eeeee
eeWee
eBeWe
eeBeE
AN
23B9.
eeeee pro open shape seen 125 times, reply 4,2 played 48%
eeeee
eeWBe
eeWWB
eeeBE
AN
42B8:53B7.
eeeee pro open shape seen 125 times, reply 3,2 played 35%
eeeee
BBWeW
eWeee
eeeeE
AN
32B8:14B8:34B7.
eeeee pro open shape seen 125 times, reply 3,2 played 52%
eeeeB
eBWBW
eeeWW
eeeeE
AN
32B9:42B8.
eeeee pro open shape seen 125 times, reply 2,3 played 63%
eeBeW
eeWee
eeeee
WeeeE
AN
23B9.
eeeBe pro edge shape seen 125 times, reply 2,2 played 100%
eeeee
eWBBe
eBWBe
eWWWE
EN
22B9.
eeeee pro open shape seen 124 times, reply 2,3 played 27%
eeeee
eeWee
eBWBe
eWBeB
AN
23B7:15B7:14B7:43B7.
eeeee pro open shape seen 124 times, reply 3,5 played 77%
eeeee
eeWee
eWBWe
eBeBW
AN
35B9.
eeeee pro open shape seen 124 times, reply 2,3 played 33%
eeeee
eeWeB
eeBeB
eeeeW
AN
23B8:44B7.
eeeee pro open shape seen 124 times, reply 4,2 played 63%
eeeee
eeWBe
eeBWB
eWWWW
AN
42B9:32B7.
eeeee pro open shape seen 124 times, reply 3,2 played 45%
eeeee
eeWBB
eeWWB
eeWBW
AN
32B8:52B8.
eeeee pro open shape seen 124 times, reply 4,2 played 97%
eeeee
eeWBW
WeeWB
eeeeB
AN
42B9.
eeeee pro open shape seen 124 times, reply 2,4 played 71%
eeeee
eeWWB
eeeBW
eBeBW
AN
24B9.
eeeee pro open shape seen 124 times, reply 2,5 played 55%
eeeee
eBWWe
eWBee
eeeWE
AN
25B9:14B7.
eeeee pro open shape seen 124 times, reply 3,2 played 100%
eeeee
BBWBB
WWWWW
eeeeW
AN
32B9.
eeeee pro open shape seen 124 times, reply 2,5 played 27%
eeeWe
eBWee
eWBBe
eeWeE
AN
25B7:45B7:14B7.
eeeee pro open shape seen 123 times, reply 4,3 played 31%
eeeee
eeWee
eeeBe
eeWeB
AN
43B8:34B8.
eeeee pro open shape seen 123 times, reply 4,3 played 56%
eeeee
eeWee
eeeBe
eWWBW
AN
43B9:54B7.
eeeee pro open shape seen 123 times, reply 2,4 played 55%
eeeee
eeWee
eeBeB
eeWBE
AN
24B9:25B8.
eeeee pro open shape seen 123 times, reply 5,4 played 52%
eeeee
eeWee
eeBWe
WWWBE
AN
54B9:24B8.
eeeee pro open shape seen 123 times, reply 1,4 played 50%
eeeee
eeWee
eBWeB
eWBeE
AN
14B9:23B7.
eeeee pro open shape seen 123 times, reply 3,4 played 61%
eeeee
eeWeB
eBeBe
eeBWW
AN
34B9:23B7.
eeeee pro open shape seen 123 times, reply 2,3 played 36%
eeeee
eeWeB
eBWBe
eeBWW
AN
23B8:15B8:25B7.
eeeee pro open shape seen 123 times, reply 1,3 played 45%
eeeee
eeWWe
eeBBe
eBeeE
AN
13B8:23B8.
eeeee pro open shape seen 123 times, reply 3,4 played 58%
eeeee
eeWWB
BeeBe
eeeeE
AN
34B9:52B7.
eeeee pro edge shape seen 123 times, reply 3,4 played 82%
eeeee
eWWee
eBeee
eeeeE
EN
34B9.
eeeee pro open shape seen 123 times, reply 4,4 played 56%
eeeee
eWWeB
eeBee
BeeeE
AN
44B9:43B8.
eeeee pro open shape seen 123 times, reply 4,2 played 50%
eeeee
eWWeW
eeBeW
eeeeE
AN
42B9:55B7.
eeeee pro open shape seen 123 times, reply 4,3 played 33%
eeeeB
eeWee
eeeee
eWeBE
AN
43B8.
eeeee pro open shape seen 123 times, reply 4,3 played 86%
eeeBe
eeWee
eWeBe
eeeBW
AN
43B9.
eeeee pro open shape seen 123 times, reply 1,4 played 25%
eeBee
eWWWe
eeeee
eeBBE
AN
14B7:15B7.
eeeee pro open shape seen 122 times, reply 2,4 played 27%
eeeee
eeWee
eeBWe
BeeWE
AN
24B7:23B7:13B7.
eeeee pro open shape seen 122 times, reply 4,4 played 23%
eeeee
eeWeW
eeeee
BeeeE
AN
44B7:13B7.
eeeee pro open shape seen 122 times, reply 3,2 played 57%
eeeee
eeWBe
eeWBe
eBWBE
AN
32B9:42B7.
eeeee pro open shape seen 122 times, reply 4,2 played 95%
eeeee
eeWBW
eWeWB
eeeeB
AN
42B9.
eeeee pro open shape seen 122 times, reply 2,1 played 37%
eeeee
eBWeB
eeWee
eWeeB
AN
21B8:32B8:22B7.
eeeee pro open shape seen 122 times, reply 3,2 played 92%
eeeee
eBWBe
eeWee
eeeeE
AN
32B9.
eeeee pro edge shape seen 122 times, reply 3,2 played 100%
eeeee
eWBWW
eeWBe
eeWBE
EN
32B9.
eeeee pro open shape seen 122 times, reply 5,2 played 65%
eeeWe
eBWWB
eeWBB
eeeeE
AN
52B9:24B7.
eeeee pro open shape seen 122 times, reply 5,3 played 99%
eeeWB
eWWBe
eeWWB
eeeeB
AN
53B9.
eeeee pro edge shape seen 122 times, reply 2,2 played 34%
eeWBe
eWBee
eeeee
eeeBE
EN
22B8:31B7:34B7:43B7.
eeBee pro edge shape seen 122 times, reply 5,2 played 65%
eeBWe
eWWBe
eWBee
eWeBE
EN
52B9:53B8.
eeeee pro open shape seen 121 times, reply 2,3 played 42%
eeeee
eeWee
eeBWW
WeBBW
AN
23B8:24B8.
eeeee pro open shape seen 121 times, reply 3,4 played 22%
eeeee
eeWeB
eeeee
eeBeE
AN
34B7:23B7.
eeeee pro open shape seen 121 times, reply 2,4 played 76%
eeeee
eeWBe
eeBWe
BBWWE
AN
24B9.
eeeee pro edge shape seen 121 times, reply 2,4 played 52%
eeeee
eWBee
eeWBB
eeeWW
EN
24B9:32B7:35B7.
eeeee pro open shape seen 121 times, reply 4,4 played 98%
eeeeB
eeWee
eWBeB
eeWBE
AN
44B9.
eeeee pro edge shape seen 121 times, reply 3,3 played 47%
eeBee
eWeee
eeeBe
eeWeB
EN
33B8:22B7:34B7.
eeeee pro edge shape seen 121 times, reply 3,3 played 100%
eBeee
eWeWe
eeBWe
eeBWE
EN
33B9.
eeeBe pro edge shape seen 121 times, reply 3,2 played 38%
eeeee
eWeBe
eeeee
eeWeE
EN
32B8:21B7.
eeeee pro open shape seen 120 times, reply 2,4 played 25%
eeeee
eeWee
eeeeB
eBWWE
AN
24B7.
eeeee pro open shape seen 120 times, reply 4,3 played 50%
eeeee
eeWee
eeWBe
eBeBE
AN
43B9:35B8.
eeeee pro open shape seen 120 times, reply 1,2 played 65%
eeeee
eeWee
BeeeW
eeWeB
AN
12B9.
eeeee pro open shape seen 120 times, reply 4,4 played 59%
eeeee
eeWeW
eWBee
eeeeW
AN
44B9:23B7.
eeeee pro open shape seen 120 times, reply 2,3 played 42%
eeeee
eeWeW
eWBWe
eeBeE
AN
23B8:25B8.
eeeee pro open shape seen 120 times, reply 4,2 played 55%
eeeee
eeWBe
eeWBe
eBWBW
AN
42B9:32B8.
eeeee pro open shape seen 120 times, reply 3,2 played 53%
eeeee
eeWBB
eeWBW
eeWWB
AN
32B9:41B8.
eeeee pro open shape seen 120 times, reply 2,4 played 80%
eeeee
eeWWe
eeeBW
eBeBW
AN
24B9.
eeeee pro open shape seen 120 times, reply 2,2 played 37%
eeeee
eBWeB
eeWee
eWeBE
AN
22B8:32B7:21B7.
eeeee pro open shape seen 120 times, reply 3,2 played 97%
eeeBe
eBWeB
eeWeW
eeeeE
AN
32B9.
eeeee pro edge shape seen 120 times, reply 2,2 played 55%
eeWee
eWBBe
eeWBe
eeWBE
EN
22B9:42B7:24B7.
eeeee pro open shape seen 119 times, reply 2,3 played 27%
eeeee
eeWee
eeeee
eBeWW
AN
23B7:13B7:34B7.
eeeee pro open shape seen 119 times, reply 5,2 played 42%
eeeee
eeWee
eeeeB
WeeWB
AN
52B8:42B7.
eeeee pro open shape seen 119 times, reply 4,4 played 31%
eeeee
eeWeW
eeeee
eBeeB
AN
44B8:14B8.
eeeee pro open shape seen 119 times, reply 2,3 played 43%
eeeee
eeWeW
eBWee
eeBWE
AN
23B8:15B8.
eeeee pro open shape seen 119 times, reply 2,3 played 79%
eeeee
eeWBe
eeBWe
eBBWE
AN
23B9.
eeeee pro open shape seen 119 times, reply 5,5 played 68%
eeeee
eeWBe
eeWBW
WeBWE
AN
55B9.
eeeee pro open shape seen 119 times, reply 4,1 played 40%
eeeee
eeWBB
BeWWe
eeeeE
AN
41B8:32B8.
eeeee pro open shape seen 119 times, reply 4,2 played 94%
eeeee
eeWBW
eBeWB
eeeeB
AN
42B9.
eeeee pro edge shape seen 119 times, reply 1,5 played 98%
eeeee
eWeee
eBWWW
eWBBB
EN
15B9.
eeeee pro edge shape seen 119 times, reply 4,2 played 69%
eeeee
eWBee
eeWBB
eeWWE
EN
42B9:32B7.
eeeee pro edge shape seen 119 times, reply 3,2 played 50%
eeeee
eWBee
eWBee
eWWBB
EN
32B9:22B8.
eeeee pro edge shape seen 119 times, reply 5,4 played 69%
eeeee
eWWWe
eWBBe
eBeeE
EN
54B9.
eeeee pro open shape seen 119 times, reply 2,5 played 36%
eeeee
eWWWW
eBWBB
eeBeE
AN
25B8:14B7.
eeeee pro open shape seen 119 times, reply 4,2 played 89%
eeeee
WeWBW
eeeWB
eeeeE
AN
42B9.
eeeee pro edge shape seen 119 times, reply 1,2 played 94%
eeeee
WBBBB
eWWWW
eeeeE
EN
12B9.
eeeee pro open shape seen 119 times, reply 3,2 played 68%
eeeeB
eBWee
eeeee
eWeeE
AN
32B9:22B7.
eeeee pro open shape seen 119 times, reply 2,2 played 61%
eeBee
eeWWe
eeeee
BeeeE
AN
22B9.
eeeee pro open shape seen 119 times, reply 4,2 played 63%
eeBee
eBWBe
eeWBe
eeWWE
AN
42B9:22B7.
eeeBe pro edge shape seen 119 times, reply 2,2 played 99%
eeeee
eWBBe
eeWee
eeeWE
EN
22B9.
eeeee pro open shape seen 118 times, reply 2,5 played 25%
eeeee
eeWee
eeeWe
eeBWE
AN
25B7:23B7:13B7.
eeeee pro open shape seen 118 times, reply 2,4 played 60%
eeeee
eeWee
eeBWW
WeeBB
AN
24B9:35B7:23B7.
eeeee pro open shape seen 118 times, reply 2,4 played 41%
eeeee
eeWBe
eeBWB
eWeWW
AN
24B8:42B8.
eeeee pro open shape seen 118 times, reply 2,4 played 75%
eeeee
eeWBe
eeBWW
eWBBW
AN
24B9.
eeeee pro open shape seen 118 times, reply 3,4 played 74%
eeeee
eeWBe
eBeee
eBWWE
AN
34B9.
eeeee pro open shape seen 118 times, reply 4,2 played 48%
eeeee
eeWBe
WeeWe
eeeeW
AN
42B8:32B7.
eeeee pro open shape seen 118 times, reply 2,4 played 91%
eeeee
eeWBB
eeBWW
eWWBE
AN
24B9.
eeeee pro open shape seen 118 times, reply 4,2 played 72%
eeeee
eeWBW
eBeWB
eeeWE
AN
42B9:52B7.
eeeee pro open shape seen 118 times, reply 3,2 played 81%
eeeee
eBWeB
eeeee
eeWeW
AN
32B9.
eeeee pro open shape seen 118 times, reply 3,2 played 77%
eeeee
eBWBe
eeeWe
eWeeE
AN
32B9:34B7.
eeeee pro open shape seen 118 times, reply 2,4 played 37%
eeeee
eBWWB
eeeeB
eeeeE
AN
24B8:22B7.
eeeee pro edge shape seen 118 times, reply 1,5 played 98%
eeeee
eWeee
eeWWW
eWBBB
EN
15B9.
eeeee pro edge shape seen 118 times, reply 1,5 played 96%
eeeee
eWBee
eBWWe
eWBeE
EN
15B9.
eeeee pro open shape seen 118 times, reply 4,3 played 47%
eeWBe
eeWee
eeWBe
BeWBE
AN
43B8:52B8.
eeeee pro open shape seen 117 times, reply 4,4 played 48%
eeeee
eeWeB
eeBee
eeeeW
AN
44B8:43B7.
eeeee pro open shape seen 117 times, reply 3,4 played 35%
eeeee
eeWBe
eeeee
BeeeE
AN
34B8:32B7:44B7.
eeeee pro open shape seen 117 times, reply 4,2 played 75%
eeeee
eeWBe
eeeWB
eWeWW
AN
42B9:32B7.
eeeee pro open shape seen 117 times, reply 4,2 played 95%
eeeee
eeWBe
eeWWB
eeeWW
AN
42B9.
eeeee pro open shape seen 117 times, reply 3,2 played 29%
eeeee
eeWBe
Beeee
eWeeE
AN
32B7:44B7:42B7:34B7.
eeeee pro open shape seen 117 times, reply 3,2 played 64%
eeeee
eeWBB
WeeWe
eeeeE
AN
32B9:54B7.
eeeee pro open shape seen 117 times, reply 5,2 played 53%
eeeee
eeWWB
eeWBB
eBBWW
AN
52B9:42B7.
eeeee pro edge shape seen 117 times, reply 2,2 played 64%
eeeee
eWBee
eeeBe
eeWeE
EN
22B9:24B8.
eeeee pro open shape seen 117 times, reply 2,4 played 47%
eeeee
eWWWe
eeBeW
eeeBB
AN
24B8:15B8.
eeeee pro edge shape seen 117 times, reply 3,5 played 63%
eeeee
eWWWB
eWBBe
eBeeE
EN
35B9:54B7.
eeeee pro open shape seen 117 times, reply 3,4 played 60%
eeeBe
BeWWB
eeeBW
eeeeE
AN
34B9:32B7.
eeeee pro open shape seen 117 times, reply 1,4 played 52%
eWeeW
eeWee
eWBee
eBeeE
AN
14B9:44B8.
eeeee pro open shape seen 116 times, reply 4,4 played 46%
eeeee
eeWee
eeBee
eBWWE
AN
44B8:24B8.
eeeee pro open shape seen 116 times, reply 4,4 played 39%
eeeee
eeWee
eeBeW
eBWeE
AN
44B8:24B7:23B7.
eeeee pro open shape seen 116 times, reply 4,4 played 43%
eeeee
eeWeW
WeBee
eeeeB
AN
44B8:23B8:24B7.
eeeee pro open shape seen 116 times, reply 2,4 played 100%
eeeee
eeWBe
eeBWW
eBWBW
AN
24B9.
eeeee pro open shape seen 116 times, reply 2,4 played 62%
eeeee
eeWWe
eeeBe
WeBeE
AN
24B9:53B8.
eeeee pro open shape seen 116 times, reply 2,4 played 98%
eeeee
eeWWW
eeBWB
eBWBE
AN
24B9.
eeeee pro open shape seen 116 times, reply 2,4 played 53%
eeeee
eWWWW
eeBBe
eeeeE
AN
24B9:15B7.
eeeee pro open shape seen 116 times, reply 4,4 played 62%
eeeeB
eeWee
eWBee
eeeeE
AN
44B9.
eeeee pro open shape seen 116 times, reply 3,2 played 41%
eeeeB
BeWee
eeeeW
eeeeE
AN
32B8:43B7.
eeeee pro open shape seen 116 times, reply 3,2 played 75%
eeeBB
eBWWB
eeeWW
eeeeE
AN
32B9.
eeeee pro edge shape seen 116 times, reply 4,3 played 93%
eeBee
eWeee
eBWWB
eWBBE
EN
43B9.
eeeee pro edge shape seen 116 times, reply 2,2 played 81%
eeBee
eWWBe
eeBWW
eeBBW
EN
22B9.
eeeee pro open shape seen 116 times, reply 3,2 played 77%
eBeBe
eeWeB
WeeWB
eeeWW
AN
32B9.
eeeBe pro edge shape seen 116 times, reply 2,2 played 60%
eeeee
eWBee
eeeee
eeWeW
EN
22B9:32B7.
eeeee pro open shape seen 115 times, reply 5,2 played 23%
eeeee
eeWee
eeeeB
eWeWE
AN
52B7:53B7:42B7.
eeeee pro open shape seen 115 times, reply 4,3 played 62%
eeeee
eeWee
eeeBe
WWWBE
AN
43B9.
eeeee pro open shape seen 115 times, reply 2,3 played 70%
eeeee
eeWee
eBeWe
WBeeE
AN
23B9.
eeeee pro open shape seen 115 times, reply 2,3 played 27%
eeeee
eeWeB
eBWWB
eeBBW
AN
23B7:25B7.
eeeee pro open shape seen 115 times, reply 3,2 played 50%
eeeee
eeWBe
eeBWe
eWWeE
AN
32B9:54B7:42B7.
eeeee pro open shape seen 115 times, reply 1,4 played 74%
eeeee
eeWWe
eWBee
WBeBE
AN
14B9:23B7.
eeeee pro open shape seen 115 times, reply 5,2 played 74%
eeeee
eeWWB
eeWBe
eWBeE
AN
52B9.
eeeee pro open shape seen 115 times, reply 4,3 played 84%
eeeBe
eeWee
eeeee
WeBeE
AN
43B9.
eeeee pro open shape seen 115 times, reply 4,3 played 51%
eeeBe
eeWee
eeeeW
BeWeE
AN
43B9:32B7.
eeeee pro open shape seen 115 times, reply 5,3 played 53%
eeeBe
eeWWe
eWeee
eeeeE
AN
53B9:32B7.
eeeee pro open shape seen 115 times, reply 2,5 played 67%
eeeBB
eeWWB
eWWBW
eeBBB
AN
25B9:32B8.
eeeee pro open shape seen 115 times, reply 3,2 played 66%
eeeBB
eeWWW
eeeee
BeeeE
AN
32B9.
eeeee pro edge shape seen 115 times, reply 2,2 played 92%
eeBee
eWWBB
eeBWW
eeeBE
EN
22B9.
eeeee pro edge shape seen 115 times, reply 2,4 played 96%
eeWWe
eWBBe
eeeee
eeeBE
EN
24B9.
eeeee pro open shape seen 114 times, reply 1,3 played 21%
eeeee
eeWee
eeeeW
eeeWB
AN
13B7:35B7.
eeeee pro open shape seen 114 times, reply 2,4 played 58%
eeeee
eeWee
eeeBB
eeeBW
AN
24B9:25B7.
eeeee pro open shape seen 114 times, reply 4,3 played 28%
eeeee
eeWee
eeBWe
WeeBE
AN
43B7:35B7:24B7.
eeeee pro open shape seen 114 times, reply 2,3 played 34%
eeeee
eeWee
eWBeW
eBeeE
AN
23B8:35B7:14B7.
eeeee pro open shape seen 114 times, reply 2,3 played 76%
eeeee
eeWeW
eWBee
eeBeE
AN
23B9.
eeeee pro open shape seen 114 times, reply 3,4 played 77%
eeeee
eeWBe
eBeWe
BeeeE
AN
34B9.
eeeee pro open shape seen 114 times, reply 3,4 played 63%
eeeee
eeWBe
Weeee
eeBeE
AN
34B9.
eeeee pro open shape seen 114 times, reply 5,2 played 75%
eeeee
eeWWB
eeWBe
eWBBE
AN
52B9:54B7.
eeeee pro open shape seen 114 times, reply 3,4 played 74%
eeeeW
BeWeW
eeeBB
eeeeE
AN
34B9.
eeeee pro open shape seen 114 times, reply 3,2 played 95%
eeeBe
eBWee
eBWeW
eeeeE
AN
32B9.
eeeee pro edge shape seen 114 times, reply 1,5 played 99%
eeeWe
eWeee
eBWWe
eWBWE
EN
15B9.
eeeee pro open shape seen 113 times, reply 3,4 played 46%
eeeee
eeWee
eeeeB
eeBeB
AN
34B8:42B7.
eeeee pro open shape seen 113 times, reply 3,4 played 22%
eeeee
eeWee
eeeWe
eeBBE
AN
34B7:25B7:23B7.
eeeee pro open shape seen 113 times, reply 2,3 played 42%
eeeee
eeWee
eeBWe
WeBeW
AN
23B8:43B7:24B7:14B7.
eeeee pro open shape seen 113 times, reply 2,3 played 70%
eeeee
eeWee
eBWeB
eBWBE
AN
23B9.
eeeee pro open shape seen 113 times, reply 4,4 played 92%
eeeee
eeWee
eWBeB
BBWeB
AN
44B9.
eeeee pro open shape seen 113 times, reply 5,3 played 86%
eeeee
eeWee
BeeeW
BWWWB
AN
53B9.
eeeee pro open shape seen 113 times, reply 2,3 played 73%
eeeee
eeWeW
eeBeW
eeeWB
AN
23B9:44B7.
eeeee pro open shape seen 113 times, reply 2,3 played 48%
eeeee
eeWBe
eeBWe
eBeeE
AN
23B8:45B7.
eeeee pro open shape seen 113 times, reply 4,2 played 35%
eeeee
eeWBe
eeBWB
eeWWW
AN
42B8:32B8:24B7.
eeeee pro open shape seen 113 times, reply 4,5 played 97%
eeeee
eeWBW
eWBWB
eeeeB
AN
45B9.
eeeee pro open shape seen 113 times, reply 4,2 played 97%
eeeee
eeWBW
BeBWB
eeeWB
AN
42B9.
eeeee pro open shape seen 113 times, reply 4,2 played 94%
eeeee
eBWBW
eeeWB
eWeeE
AN
42B9.
eeeee pro edge shape seen 113 times, reply 3,2 played 99%
eeeee
eWBWe
eeWBB
eeWWB
EN
32B9.
eeeee pro open shape seen 113 times, reply 2,2 played 32%
eeeeW
eeWBW
eBWWB
eeBBW
AN
22B8:23B7:42B7.
eeeee pro edge shape seen 113 times, reply 2,2 played 94%
eeeBe
eWBeB
eeWWe
eeeeE
EN
22B9.
eeeee pro open shape seen 113 times, reply 4,4 played 70%
eeeWB
WWWBe
WBBee
eeeeE
AN
44B9:54B7.
eeBee pro edge shape seen 113 times, reply 3,2 played 49%
eeeee
eWWBB
eBBWB
eeWWW
EN
32B8:25B7:22B7.
eeeee pro open shape seen 112 times, reply 4,3 played 45%
eeeee
eeWee
eWBeW
eeBeW
AN
43B8:23B7:25B7.
eeeee pro open shape seen 112 times, reply 2,3 played 91%
eeeee
eeWeW
eeBWe
eeBeB
AN
23B9.
eeeee pro open shape seen 112 times, reply 4,3 played 100%
eeeee
eeWeW
eeWBB
eWBeE
AN
43B9.
eeeee pro open shape seen 112 times, reply 2,3 played 74%
eeeee
eeWBe
eeBWW
eBeBW
AN
23B9:42B7.
eeeee pro open shape seen 112 times, reply 4,2 played 50%
eeeee
eeWBe
BeWWB
eeeeE
AN
42B9:53B7.
eeeee pro open shape seen 112 times, reply 3,2 played 38%
eeeee
eeWBB
eeeWW
BeeeE
AN
32B8:34B7.
eeeee pro edge shape seen 112 times, reply 4,4 played 64%
eeeee
eWeee
eBWee
eeBeW
EN
44B9:33B7.
eeeee pro edge shape seen 112 times, reply 4,3 played 76%
eeeee
eWBee
eeWBe
eeeWE
EN
43B9.
eeeee pro edge shape seen 112 times, reply 3,2 played 90%
eeeee
eWBee
eWBWe
eeWBB
EN
32B9.
eeeee pro open shape seen 111 times, reply 2,4 played 63%
eeeee
eeWee
eeBee
eeWBE
AN
24B9.
eeeee pro open shape seen 111 times, reply 2,4 played 69%
eeeee
eeWee
eeBWW
BeeBW
AN
24B9:23B7.
eeeee pro open shape seen 111 times, reply 4,4 played 23%
eeeee
eeWeW
BeeeB
eeeeE
AN
44B7:43B7:34B7:12B7.
eeeee pro open shape seen 111 times, reply 4,2 played 45%
eeeee
eeWBe
eeWee
WeeWE
AN
42B8:32B7.
eeeee pro open shape seen 111 times, reply 4,2 played 59%
eeeee
eeWBe
eeWBW
eBWBW
AN
42B9:32B7:53B7.
eeeee pro open shape seen 111 times, reply 3,4 played 35%
eeeee
eeWBe
eBeee
WBeWE
AN
34B8:32B7:44B7.
eeeee pro open shape seen 111 times, reply 4,2 played 42%
eeeee
eeWBe
BeWee
eeWBB
AN
42B8:53B7:32B7.
eeeee pro open shape seen 111 times, reply 2,3 played 63%
eeeee
eeWWe
eWBee
eeBeW
AN
23B9:25B7.
eeeee pro open shape seen 111 times, reply 2,3 played 50%
eeeee
eeWWe
WBWBe
eeBeE
AN
23B9:25B8.
eeeee pro edge shape seen 111 times, reply 2,4 played 64%
eeeee
eWeee
eeBBe
eBWWE
EN
24B9:32B8.
eeeee pro edge shape seen 111 times, reply 4,4 played 83%
eeeee
eWeee
eBWee
eWBeE
EN
44B9.
eeeee pro edge shape seen 111 times, reply 2,2 played 85%
eeeee
eWBBe
eWWBe
eeBWE
EN
22B9.
eeeee pro open shape seen 111 times, reply 5,2 played 65%
eeeWe
BeWBe
eeeee
eeeWE
AN
52B9:34B7.
eeeee pro open shape seen 111 times, reply 4,1 played 92%
eeWBe
eeWWB
eeWBB
WeeWB
AN
41B9.
eeeBe pro edge shape seen 111 times, reply 2,2 played 95%
eeBee
eWWBe
eeBWe
eeBeE
EN
22B9.
eeeee pro open shape seen 110 times, reply 4,3 played 38%
eeeee
eeWeB
eWBee
eWBeE
AN
43B8:32B7:55B7.
eeeee pro open shape seen 110 times, reply 4,4 played 87%
eeeee
eeWeW
eeBee
eBWeE
AN
44B9.
eeeee pro open shape seen 110 times, reply 4,2 played 66%
eeeee
eeWBe
eeeWe
WeeeW
AN
42B9:32B7.
eeeee pro edge shape seen 110 times, reply 3,2 played 72%
eeeee
eWBee
eWBee
eWeeE
EN
32B9:22B7.
eeeee pro open shape seen 110 times, reply 4,3 played 70%
eeeBe
eeWee
WeBee
eeeeE
AN
43B9.
eeeee pro open shape seen 110 times, reply 5,4 played 50%
eeeBe
eeWWB
Beeee
eeeWE
AN
54B9:32B7.
eeeee pro open shape seen 110 times, reply 5,3 played 88%
eeeWe
eeWBe
Beeee
eeeWE
AN
53B9.
eeeee pro open shape seen 110 times, reply 2,4 played 98%
eeeWe
eBWee
eeBWe
eBWeE
AN
24B9.
eeeeW pro edge shape seen 110 times, reply 2,5 played 80%
eeBee
eWBWe
eBWWe
eeBWE
EN
25B9:22B7.
eeeee pro open shape seen 109 times, reply 2,4 played 21%
eeeee
eeWeW
eeeee
BeeBE
AN
24B7:13B7:42B7.
eeeee pro open shape seen 109 times, reply 4,2 played 62%
eeeee
eeWBe
eeWBW
eWBWW
AN
42B9:53B7.
eeeee pro open shape seen 109 times, reply 2,4 played 100%
eeeee
eeWWe
eeBWe
eBWBW
AN
24B9.
eeeee pro open shape seen 109 times, reply 2,4 played 100%
eeeee
eeWWW
eeBWB
eBWBB
AN
24B9.
eeeee pro open shape seen 109 times, reply 3,2 played 97%
eeeee
eBWeB
eWBeB
eeWeB
AN
32B9.
eeeee pro edge shape seen 109 times, reply 3,2 played 94%
eeeee
eWBWe
eeWBB
eeeWE
EN
32B9.
eeeee pro edge shape seen 109 times, reply 1,5 played 99%
eeeeB
eWBBW
eBWWW
eWBeE
EN
15B9.
eeeee pro open shape seen 109 times, reply 4,3 played 88%
eeeBe
eeWee
eWBee
WeeBE
AN
43B9.
eeeee pro edge shape seen 109 times, reply 3,4 played 64%
eeWee
eWBee
eeeee
eeeBE
EN
34B9:24B7.
eeeee pro edge shape seen 109 times, reply 4,4 played 86%
eWBee
eWWBe
eeBee
eeeWE
EN
44B9.
eeeee pro open shape seen 108 times, reply 1,3 played 17%
eeeee
eeWee
eeeeW
BeeeE
AN
13B7.
eeeee pro open shape seen 108 times, reply 2,4 played 77%
eeeee
eeWee
eeBWe
BeWBE
AN
24B9:25B7.
eeeee pro open shape seen 108 times, reply 2,4 played 52%
eeeee
eeWee
eeBWe
WeeBW
AN
24B9:43B7.
eeeee pro open shape seen 108 times, reply 2,4 played 100%
eeeee
eeWee
WeBWW
eBWBE
AN
24B9.
eeeee pro open shape seen 108 times, reply 4,3 played 39%
eeeee
eeWeB
eWBee
eeBeE
AN
43B8:25B8.
eeeee pro open shape seen 108 times, reply 4,1 played 74%
eeeee
eeWBe
eeWeB
eeeWE
AN
41B9:42B7.
eeeee pro open shape seen 108 times, reply 3,4 played 47%
eeeee
eeWBe
eBeee
eeWWE
AN
34B8:32B8.
eeeee pro open shape seen 108 times, reply 4,2 played 61%
eeeee
eeWBe
BeWBe
eeWWB
AN
42B9:32B7.
eeeee pro open shape seen 108 times, reply 3,4 played 70%
eeeee
eeWBB
eBeWe
eeeWE
AN
34B9.
eeeee pro open shape seen 108 times, reply 2,3 played 53%
eeeee
eeWWe
BeBee
eeeeE
AN
23B9:44B7.
eeeee pro open shape seen 108 times, reply 4,3 played 89%
eeeBe
eeWee
eWeBe
eeeeB
AN
43B9.
eeeee pro open shape seen 108 times, reply 5,5 played 52%
eeeBe
eWWWB
eeeBW
eeeeE
AN
55B9:52B7.
eeeee pro open shape seen 108 times, reply 3,2 played 75%
eeeBe
BeWee
eeeee
eeWeE
AN
32B9.
eeeee pro open shape seen 108 times, reply 2,2 played 37%
eeBeW
eeWee
eeeee
BeeeE
AN
22B8:23B8.
eeeee pro corner shape seen 108 times, reply 2,4 played 92%
eWeee
eBWWW
eeBBW
eeeeB
CN
24B9.
eeeee pro open shape seen 107 times, reply 2,3 played 77%
eeeee
eeWee
eeBWe
eBeeW
AN
23B9.
eeeee pro open shape seen 107 times, reply 5,1 played 36%
eeeee
eeWeB
eeeee
WeWeB
AN
51B8:24B7.
eeeee pro open shape seen 107 times, reply 5,1 played 65%
eeeee
eeWeB
WeWBe
eeeeE
AN
51B9.
eeeee pro open shape seen 107 times, reply 2,3 played 64%
eeeee
eeWeW
eWBWe
eeBBW
AN
23B9:25B7.
eeeee pro open shape seen 107 times, reply 3,2 played 58%
eeeee
eeWBe
eeWBe
eBBWB
AN
32B9:42B7.
eeeee pro open shape seen 107 times, reply 3,4 played 57%
eeeee
eeWBe
eBeWe
WBeeE
AN
34B9:45B7.
eeeee pro open shape seen 107 times, reply 2,3 played 74%
eeeee
eeWWe
eWBeW
eeBeB
AN
23B9:25B7.
eeeee pro open shape seen 107 times, reply 3,2 played 57%
eeeee
eBWeW
eeeee
eWeeE
AN
32B9.
eeeee pro open shape seen 107 times, reply 2,3 played 47%
eeeeB
eeWee
eBWee
eBeeE
AN
23B8:35B7.
eeeee pro open shape seen 107 times, reply 3,2 played 91%
eeeBe
eBWee
eeWee
WeeeE
AN
32B9.
eeeee pro open shape seen 107 times, reply 2,2 played 29%
eeBee
eWWWe
eeeeW
eeeBB
AN
22B7:42B7.
eeeWe pro edge shape seen 107 times, reply 2,5 played 87%
eeeee
eWeee
eBWWe
eeBeE
EN
25B9.
eeeee pro open shape seen 106 times, reply 4,3 played 66%
eeeee
eeWee
eeeBW
eeWBB
AN
43B9:34B7.
eeeee pro open shape seen 106 times, reply 2,4 played 74%
eeeee
eeWee
eeBWe
WWBeE
AN
24B9.
eeeee pro open shape seen 106 times, reply 2,4 played 67%
eeeee
eeWee
eeBWW
BeWBB
AN
24B9:25B8.
eeeee pro open shape seen 106 times, reply 4,3 played 63%
eeeee
eeWee
eWBWe
eeBWB
AN
43B9:23B7:25B7.
eeeee pro open shape seen 106 times, reply 2,4 played 42%
eeeee
eeWeB
eeeee
eBWeE
AN
24B8.
eeeee pro open shape seen 106 times, reply 3,4 played 50%
eeeee
eeWeW
eBeeB
eeeeE
AN
34B9:23B7.
eeeee pro open shape seen 106 times, reply 2,4 played 99%
eeeee
eeWBe
eeBWe
BeWeE
AN
24B9.
eeeee pro open shape seen 106 times, reply 4,5 played 20%
eeeee
eeWBe
eeBWe
WeeeE
AN
45B7:54B7:24B7:23B7.
eeeee pro open shape seen 106 times, reply 3,2 played 48%
eeeee
eeWBe
BeWBe
eeeWE
AN
32B8:42B7.
eeeee pro open shape seen 106 times, reply 3,2 played 47%
eeeee
eeWBB
eeBWW
BeeeE
AN
32B8:35B7:24B7.
eeeee pro open shape seen 106 times, reply 3,2 played 53%
eeeee
eeWBB
eeWee
eeWBB
AN
32B9:41B7.
eeeee pro open shape seen 106 times, reply 4,2 played 87%
eeeee
eeWBW
WeeWB
eeeeE
AN
42B9.
eeeee pro open shape seen 106 times, reply 3,2 played 33%
eeeee
eBWeB
eeeee
BeeeE
AN
32B8:34B8:24B7.
eeeee pro open shape seen 106 times, reply 3,2 played 100%
eeeee
eBWBe
eeeWe
BBWeE
AN
32B9.
eeeee pro edge shape seen 106 times, reply 4,4 played 41%
eeeee
eWBee
eeWeB
eeeWB
EN
44B8:32B8.
eeeee pro edge shape seen 106 times, reply 3,3 played 48%
eeeBe
eWeee
eeWBe
eeBWE
EN
33B8:54B8.
eeeee pro open shape seen 106 times, reply 3,4 played 98%
eeeWW
eBWBB
eeeee
eeeeB
AN
34B9.
eeeee pro open shape seen 106 times, reply 1,2 played 80%
eeBee
eBWeB
BWeWW
eeeeE
AN
12B9.
eeeee pro open shape seen 105 times, reply 4,4 played 35%
eeeee
eeWee
eeeee
BeBeW
AN
44B8:13B7:23B7.
eeeee pro open shape seen 105 times, reply 4,3 played 47%
eeeee
eeWee
eeWBe
eeeBW
AN
43B8:54B7.
eeeee pro open shape seen 105 times, reply 1,4 played 59%
eeeee
eeWee
eBWeB
eWBBE
AN
14B9.
eeeee pro open shape seen 105 times, reply 2,4 played 24%
eeeee
eeWeB
eeeee
BeeBE
AN
24B7:43B7.
eeeee pro open shape seen 105 times, reply 2,4 played 100%
eeeee
eeWBe
eeBWW
eBWBE
AN
24B9.
eeeee pro open shape seen 105 times, reply 4,2 played 74%
eeeee
eeWBe
eWeee
eeeBB
AN
42B9:32B7.
eeeee pro open shape seen 105 times, reply 4,2 played 33%
eeeee
eeWBe
BeeWB
eeeWE
AN
42B8:34B7:53B7:32B7.
eeeee pro open shape seen 105 times, reply 3,2 played 44%
eeeee
eeWBB
eBBWW
eeWeE
AN
32B8:23B8.
eeeee pro open shape seen 105 times, reply 2,5 played 40%
eeeee
eeWWe
eeWBe
eeBeB
AN
25B8:53B8.
eeeee pro open shape seen 105 times, reply 2,5 played 62%
eeeee
eeWWW
eWBWB
eeBBE
AN
25B9:23B7.
eeeee pro open shape seen 105 times, reply 3,2 played 58%
eeeee
eBWeB
eeWeB
eeeeE
AN
32B9.
eeeee pro edge shape seen 105 times, reply 2,4 played 47%
eeeee
eWBee
eeeee
eeeBE
EN
24B8:32B7:22B7.
eeeee pro edge shape seen 105 times, reply 2,2 played 99%
eeeee
eWBBe
eeWBe
eeWWB
EN
22B9.
eeeee pro edge shape seen 105 times, reply 2,2 played 60%
eeeee
eWBBe
eBWWe
eeBWE
EN
22B9:25B8.
eeeee pro open shape seen 105 times, reply 4,2 played 90%
eeeeB
eeWBW
eBeWW
eeeeE
AN
42B9.
eeeee pro open shape seen 105 times, reply 3,2 played 92%
eeeeB
eBWBe
eeWWW
eeeeE
AN
32B9.
eeeee pro edge shape seen 105 times, reply 4,3 played 43%
eeeeB
eWBee
eeWBe
eeeeE
EN
43B8:24B8:35B7.
eeeee pro open shape seen 105 times, reply 4,3 played 40%
eeeeB
WeWee
eeBee
eeeeE
AN
43B8:23B7.
eeeee pro open shape seen 105 times, reply 3,2 played 99%
eeeBe
eBWWB
eeWBW
eeeeE
AN
32B9.
eeeee pro open shape seen 105 times, reply 5,4 played 93%
eeeWe
eeWee
eBWBe
BWBWE
AN
54B9.
eeeee pro open shape seen 105 times, reply 3,4 played 66%
eeeWW
eeWBB
eeeee
WeeeE
AN
34B9.
eeeee pro edge shape seen 105 times, reply 3,3 played 83%
eeBeB
eWeee
eBWeW
eeeeE
EN
33B9.
eeBBe pro edge shape seen 105 times, reply 5,4 played 99%
eeeWe
eWWee
eBBWe
eeWBE
EN
54B9.
eeeee pro open shape seen 104 times, reply 5,4 played 33%
eeeee
eeWee
eeWBe
WeBWE
AN
54B8:55B7:43B7.
eeeee pro open shape seen 104 times, reply 4,4 played 40%
eeeee
eeWee
eWBeW
WeeeE
AN
44B8:35B7.
eeeee pro open shape seen 104 times, reply 2,5 played 44%
eeeee
eeWee
eWBWW
eeBBW
AN
25B8:23B8.
eeeee pro open shape seen 104 times, reply 2,3 played 53%
eeeee
eeWeW
eBeeW
eeeeE
AN
23B9.
eeeee pro open shape seen 104 times, reply 4,2 played 41%
eeeee
eeWBe
eeeWe
WWeeE
AN
42B8:32B7.
eeeee pro open shape seen 104 times, reply 2,4 played 89%
eeeee
eeWBe
eeBWB
eBWWW
AN
24B9.
eeeee pro open shape seen 104 times, reply 3,4 played 83%
eeeee
eeWBe
eBeWe
eBWeE
AN
34B9.
eeeee pro open shape seen 104 times, reply 3,2 played 65%
eeeee
eeWBe
Weeee
eeWeE
AN
32B9:44B7.
eeeee pro open shape seen 104 times, reply 5,4 played 47%
eeeee
eeWBe
WWeee
eeeeE
AN
54B8:44B8.
eeeee pro open shape seen 104 times, reply 3,2 played 49%
eeeee
eeWBB
eeWWe
eeeeW
AN
32B8:41B7.
eeeee pro open shape seen 104 times, reply 4,2 played 90%
eeeee
eeWBW
eeeWB
eWeWB
AN
42B9.
eeeee pro open shape seen 104 times, reply 1,4 played 72%
eeeee
eeWWe
eWBee
eBeeE
AN
14B9:23B7.
eeeee pro open shape seen 104 times, reply 2,4 played 59%
eeeee
eeWWe
BeBWe
eeeBB
AN
24B9:23B7.
eeeee pro open shape seen 104 times, reply 2,3 played 98%
eeeee
eeWWW
eeBWB
eBeBE
AN
23B9.
eeeee pro edge shape seen 104 times, reply 4,3 played 77%
eeeee
eWBee
eeWBe
eeeWB
EN
43B9.
eeeee pro open shape seen 104 times, reply 5,5 played 73%
eeeee
eWWWe
eeBBW
eeeeE
AN
55B9.
eeeee pro open shape seen 104 times, reply 4,4 played 59%
eeeBe
eeWee
eWBee
WeWBE
AN
44B9:25B8.
eeeee pro open shape seen 104 times, reply 3,4 played 62%
eeeBe
eeWWB
BeeBW
eeeeW
AN
34B9:32B7.
eeeee pro open shape seen 104 times, reply 3,2 played 72%
eeeBe
BeWee
eeeWe
eeeeE
AN
32B9.
eeeee pro edge shape seen 104 times, reply 3,5 played 48%
eeeWe
eWWee
eWBBe
eBeeE
EN
35B8:53B7.
eeeee pro edge shape seen 104 times, reply 2,5 played 79%
eeBWe
eWeWe
eBWee
eeeeE
EN
25B9:35B7.
eeWee pro edge shape seen 104 times, reply 4,3 played 88%
eeeee
eWBee
eeWBe
eeWeE
EN
43B9.
eeeee pro open shape seen 103 times, reply 2,4 played 33%
eeeee
eeWee
eeeeW
eeWeE
AN
24B8.
eeeee pro open shape seen 103 times, reply 2,3 played 50%
eeeee
eeWee
eBWBB
WBBWW
AN
23B9:14B8.
eeeee pro open shape seen 103 times, reply 4,3 played 47%
eeeee
eeWee
eWBeB
eWeeE
AN
43B8.
eeeee pro open shape seen 103 times, reply 2,3 played 41%
eeeee
eeWee
eWBWW
eeBWB
AN
23B8:25B8.
eeeee pro open shape seen 103 times, reply 2,4 played 58%
eeeee
eeWeB
eeeee
eBWWW
AN
24B9.
eeeee pro open shape seen 103 times, reply 4,2 played 57%
eeeee
eeWBe
eeWee
eeWeE
AN
42B9:32B7.
eeeee pro open shape seen 103 times, reply 3,2 played 28%
eeeee
eeWBe
eeWBW
eBBWE
AN
32B7:42B7:53B7.
eeeee pro open shape seen 103 times, reply 4,2 played 28%
eeeee
eeWBe
BeBWe
eeBWE
AN
42B7:23B7:32B7.
eeeee pro open shape seen 103 times, reply 2,4 played 93%
eeeee
eeWBe
BeBWe
eeWeE
AN
24B9.
eeeee pro open shape seen 103 times, reply 3,2 played 56%
eeeee
eeWBB
BeBWW
eeeeE
AN
32B9.
eeeee pro open shape seen 103 times, reply 2,4 played 67%
eeeee
eeWWe
eeBBW
WeeeE
AN
24B9.
eeeee pro open shape seen 103 times, reply 2,5 played 58%
eeeee
eeWWe
eWBBW
eeBWB
AN
25B9:23B8.
eeeee pro open shape seen 103 times, reply 4,5 played 34%
eeeee
eeWWB
WeWBe
eeeeE
AN
45B8:54B7:55B7.
eeeee pro open shape seen 103 times, reply 2,4 played 83%
eeeee
eeWWW
WeBBB
eeeeE
AN
24B9.
eeeee pro edge shape seen 103 times, reply 1,5 played 57%
eeeee
eWeee
eBWee
eWBWW
EN
15B9:44B8.
eeeee pro edge shape seen 103 times, reply 2,2 played 88%
eeeee
eWBBe
eeWWB
eeeeB
EN
22B9.
eeeee pro edge shape seen 103 times, reply 2,5 played 63%
eeeee
eWWee
eBBWW
eeWBB
EN
25B9:52B8.
eeeee pro open shape seen 103 times, reply 2,3 played 49%
eeeeW
eeWee
eBeee
eeeeE
AN
23B8:34B7.
eeeee pro open shape seen 103 times, reply 5,2 played 33%
eeeBe
eeWWB
eeeee
WeeWE
AN
52B8:54B7:32B7:55B7.
eeeee pro open shape seen 103 times, reply 5,4 played 43%
eeeBe
eeWWB
eWWBe
eeeeE
AN
54B8:55B7.
eeeee pro open shape seen 103 times, reply 3,4 played 47%
eeeWW
eeWBB
eeeee
BeeeE
AN
34B8:45B7.
eeeee pro open shape seen 103 times, reply 2,2 played 74%
eeBBe
eWWWe
eeeee
eBeeE
AN
22B9.
eeeee pro open shape seen 103 times, reply 4,1 played 35%
eeBWe
eeWBe
WeWee
eeeeE
AN
41B8:52B8:44B7.
eeeee pro corner shape seen 103 times, reply 2,1 played 84%
WBWBB
eWBBW
eeWWW
eeeeE
CN
21B9:31B7.
eeeBe pro edge shape seen 103 times, reply 5,5 played 80%
eeBee
eWWeW
eeeee
eeBeE
EN
55B9.
eeeee pro open shape seen 102 times, reply 4,3 played 48%
eeeee
eeWee
eeeBe
eeWWB
AN
43B8:34B7.
eeeee pro open shape seen 102 times, reply 4,3 played 35%
eeeee
eeWee
eeeBe
WeeeB
AN
43B8:34B7:52B7.
eeeee pro open shape seen 102 times, reply 2,4 played 88%
eeeee
eeWee
eeBWe
BeWBW
AN
24B9.
eeeee pro open shape seen 102 times, reply 2,5 played 62%
eeeee
eeWee
eBWBB
WeBWW
AN
25B9:42B7.
eeeee pro open shape seen 102 times, reply 4,3 played 58%
eeeee
eeWeB
WeBee
WBeeE
AN
43B9:23B8.
eeeee pro open shape seen 102 times, reply 4,2 played 51%
eeeee
eeWBe
eeeee
eWeeB
AN
42B9:34B7.
eeeee pro open shape seen 102 times, reply 4,2 played 40%
eeeee
eeWBe
WeeWe
WeeeE
AN
42B8:53B7:32B7:54B7.
eeeee pro open shape seen 102 times, reply 2,4 played 98%
eeeee
eeWBB
eeBWW
eBWBW
AN
24B9.
eeeee pro open shape seen 102 times, reply 2,4 played 100%
eeeee
eBWeW
eeBWe
eBWeE
AN
24B9.
eeeee pro edge shape seen 102 times, reply 3,2 played 96%
eeeee
eWBWe
eeWBB
eeWeE
EN
32B9.
eeeee pro open shape seen 102 times, reply 4,3 played 74%
eeeee
eWWeB
WBBee
eeeeE
AN
43B9.
eeeee pro open shape seen 102 times, reply 4,4 played 18%
eeeee
BeWeW
eeeee
BeeeE
AN
44B7:35B7.
eeeee pro open shape seen 102 times, reply 4,4 played 41%
eeeeW
eeWBW
eBeeB
eeeeE
AN
44B8:42B7:34B7.
eeeee pro open shape seen 102 times, reply 3,2 played 75%
eeeBe
eeWee
eeeee
WeeeE
AN
32B9.
eeeeB pro open shape seen 102 times, reply 1,3 played 27%
eeeee
eeWee
eeeee
BeWeE
AN
13B7:31B7:44B7.
eeeee pro open shape seen 101 times, reply 5,2 played 19%
eeeee
eeWee
eeeeB
eWeWW
AN
52B7:42B7:51B7.
eeeee pro open shape seen 101 times, reply 4,3 played 44%
eeeee
eeWee
eeeBe
eeBBE
AN
43B8:25B8.
eeeee pro open shape seen 101 times, reply 4,5 played 44%
eeeee
eeWee
eeWBB
eeeeW
AN
45B8:42B8.
eeeee pro open shape seen 101 times, reply 3,4 played 48%
eeeee
eeWee
eBeeB
eBWWB
AN
34B8:53B7.
eeeee pro open shape seen 101 times, reply 3,4 played 75%
eeeee
eeWee
eBeBe
eWBeB
AN
34B9.
eeeee pro open shape seen 101 times, reply 2,3 played 45%
eeeee
eeWee
eBWeB
eBeeE
AN
23B8:35B8.
eeeee pro open shape seen 101 times, reply 4,5 played 85%
eeeee
eeWee
eBWBe
BWBeW
AN
45B9.
eeeee pro open shape seen 101 times, reply 4,3 played 65%
eeeee
eeWeW
eeWBB
eeeeE
AN
43B9:35B8.
eeeee pro open shape seen 101 times, reply 4,2 played 89%
eeeee
eeWBe
eWeWe
eeWBB
AN
42B9.
eeeee pro open shape seen 101 times, reply 4,4 played 76%
eeeee
eeWBe
WWeee
BeeeE
AN
44B9.
eeeee pro open shape seen 101 times, reply 4,5 played 47%
eeeee
eeWBB
eWeWB
eeeeW
AN
45B8:32B7.
eeeee pro edge shape seen 101 times, reply 2,5 played 75%
eeeee
eWeee
eBWWW
eeBBW
EN
25B9.
eeeee pro edge shape seen 101 times, reply 2,2 played 99%
eeeee
eWBBe
eeWWB
eeWBB
EN
22B9.
eeeee pro open shape seen 101 times, reply 3,4 played 77%
eeeeW
eBWWe
eeeBB
eeeeE
AN
34B9:24B7.
eeeee pro open shape seen 101 times, reply 5,4 played 81%
eeeBe
eeWWB
eeeee
BeWeW
AN
54B9.
eeeee pro edge shape seen 101 times, reply 4,4 played 96%
eeBee
eWWBe
eeeee
eeWeW
EN
44B9.
eeeee pro edge shape seen 101 times, reply 2,2 played 88%
eeBee
eWWBB
eeBWW
eeBeE
EN
22B9.
eeeee pro open shape seen 100 times, reply 4,3 played 63%
eeeee
eeWee
eeeBe
eeBeW
AN
43B9.
eeeee pro open shape seen 100 times, reply 2,3 played 71%
eeeee
eeWee
eeBWW
eeBWE
AN
23B9:14B7.
eeeee pro open shape seen 100 times, reply 2,3 played 44%
eeeee
eeWee
eBeeW
eeeWE
AN
23B8:34B8.
eeeee pro open shape seen 100 times, reply 2,3 played 71%
eeeee
eeWee
eBeeW
eBWWB
AN
23B9.
eeeee pro open shape seen 100 times, reply 2,3 played 32%
eeeee
eeWeB
eBeWe
eeeeE
AN
23B8:52B7.
eeeee pro open shape seen 100 times, reply 4,4 played 59%
eeeee
eeWeW
WeBee
eeeeW
AN
44B9:23B7.
eeeee pro open shape seen 100 times, reply 3,2 played 67%
eeeee
eeWBe
eeeee
eWWeE
AN
32B9.
eeeee pro open shape seen 100 times, reply 4,2 played 39%
eeeee
eeWBe
eWeee
WeBeE
AN
42B8:32B7:34B7.
eeeee pro open shape seen 100 times, reply 2,3 played 90%
eeeee
eeWBe
eWBWW
eeBBW
AN
23B9.
eeeee pro open shape seen 100 times, reply 2,4 played 63%
eeeee
eeWWe
BeWBB
eeBeE
AN
24B9:25B7.
eeeee pro open shape seen 100 times, reply 1,2 played 25%
eeeee
BeWeW
eBeee
eeeeE
AN
12B7:34B7:22B7.
eeeee pro edge shape seen 100 times, reply 1,5 played 99%
eeeee
WeeWW
BWWeB
eBWBE
EN
15B9.
eeeee pro open shape seen 100 times, reply 3,4 played 65%
eeeBe
eeWWB
BeeBW
eeeeE
AN
34B9:32B7.
eeeee pro edge shape seen 100 times, reply 3,2 played 44%
eeeWe
eWeee
eeBee
eeeBE
EN
32B8:24B8.
eeeee pro edge shape seen 100 times, reply 2,5 played 96%
eeBee
eWeee
eBWWe
eeBBW
EN
25B9.
eeeee pro open shape seen 100 times, reply 1,5 played 68%
eeBee
eWWWe
eeWBe
eWBBE
AN
15B9.
eeeee pro edge shape seen 100 times, reply 3,3 played 72%
eeWee
eWeee
eBeBe
eeeeE
EN
33B9:34B7.
eeeee pro open shape seen 99 times, reply 2,3 played 42%
eeeee
eeWee
eeBeW
eeeWE
AN
23B8:24B8.
eeeee pro open shape seen 99 times, reply 4,3 played 35%
eeeee
eeWeB
Weeee
eeeBE
AN
43B8.
eeeee pro open shape seen 99 times, reply 3,2 played 40%
eeeee
eeWBB
eeWBW
eeeWB
AN
32B8:41B7.
eeeee pro open shape seen 99 times, reply 4,2 played 92%
eeeee
eeWBW
eBWBW
eeeWB
AN
42B9.
eeeee pro open shape seen 99 times, reply 5,2 played 40%
eeeee
eeWWB
eeWBB
eeBWW
AN
52B8:42B8.
eeeee pro edge shape seen 99 times, reply 2,2 played 51%
eeeee
eWBee
eeWBB
eeWWB
EN
22B9:32B8.
eeeee pro edge shape seen 99 times, reply 3,2 played 65%
eeeee
eWBeB
eeWBe
eeWWB
EN
32B9:22B7.
eeeee pro edge shape seen 99 times, reply 1,5 played 100%
eeeee
Weeee
BWWWe
eBeeE
EN
15B9.
eeeee pro open shape seen 99 times, reply 3,4 played 76%
eeeeW
eeWee
WeeBe
eeeeE
AN
34B9.
eeeee pro open shape seen 99 times, reply 2,2 played 40%
eeeeW
eBWee
eWeee
eeeeE
AN
22B8:13B7:14B7.
eeeee pro open shape seen 99 times, reply 4,3 played 91%
eeeBe
eWWee
eWBee
eWBeE
AN
43B9.
eeeee pro open shape seen 99 times, reply 3,4 played 64%
eeeWe
eeWee
eBeBe
WWBeE
AN
34B9:52B8.
eeeee pro open shape seen 99 times, reply 5,3 played 97%
eeeWe
BeWBe
eeeWB
eeeeE
AN
53B9.
eeeee pro open shape seen 99 times, reply 1,2 played 53%
eeBee
eBWeB
eWWee
eeeeE
AN
12B9:22B8.
eeeee pro open shape seen 98 times, reply 2,4 played 72%
eeeee
eeWee
eeBWe
WeeeW
AN
24B9.
eeeee pro open shape seen 98 times, reply 4,2 played 36%
eeeee
eeWee
eeWBB
BeBWW
AN
42B8:13B7.
eeeee pro open shape seen 98 times, reply 4,5 played 73%
eeeee
eeWeW
eeBWB
eeeeE
AN
45B9:24B7.
eeeee pro open shape seen 98 times, reply 4,2 played 53%
eeeee
eeWBe
eeeWB
WeeeW
AN
42B9:34B7.
eeeee pro open shape seen 98 times, reply 4,2 played 42%
eeeee
eeWBe
eeWBe
BeeWB
AN
42B8:32B8.
eeeee pro open shape seen 98 times, reply 4,4 played 45%
eeeee
eeWBe
eBWee
eWBBE
AN
44B8:32B7:14B7.
eeeee pro open shape seen 98 times, reply 4,4 played 63%
eeeee
eeWBW
eWeee
eeeeE
AN
44B9:42B8.
eeeee pro open shape seen 98 times, reply 5,3 played 47%
eeeee
eeWWe
eeWBB
eBBWE
AN
53B8:55B8.
eeeee pro open shape seen 98 times, reply 2,3 played 45%
eeeee
BeWeW
eeBee
eeeeE
AN
23B8:44B8.
eeeee pro open shape seen 98 times, reply 4,2 played 97%
eeeeW
eeWBW
eBWBW
eeBWB
AN
42B9.
eeeee pro open shape seen 98 times, reply 4,3 played 85%
eeeBe
eeWee
eWBee
eWBeE
AN
43B9.
eeeee pro open shape seen 98 times, reply 3,2 played 78%
eeeBe
eBWeW
eBWee
eeeeE
AN
32B9:22B7.
eeeee pro open shape seen 98 times, reply 3,2 played 80%
eeeBe
eBWWe
eeeBW
eeeeE
AN
32B9.
eeeee pro edge shape seen 98 times, reply 2,2 played 45%
eeBee
eWeee
eeeee
eeeWE
EN
22B8:33B8.
eeeee pro edge shape seen 98 times, reply 4,2 played 94%
eeWee
eWBee
eWBee
eWBeE
EN
42B9.
eeeee pro open shape seen 97 times, reply 1,3 played 23%
eeeee
eeWee
eeeee
BeeeB
AN
13B7:35B7.
eeeee pro open shape seen 97 times, reply 1,4 played 23%
eeeee
eeWeB
eeWBe
eBBWB
AN
14B7:51B7:52B7.
eeeee pro open shape seen 97 times, reply 3,5 played 25%
eeeee
eeWeW
eeeee
BeeeB
AN
35B7:13B7:42B7.
eeeee pro open shape seen 97 times, reply 3,4 played 54%
eeeee
eeWeW
BeeBB
eeeeE
AN
34B9:43B7.
eeeee pro open shape seen 97 times, reply 4,2 played 42%
eeeee
eeWBe
eeWBW
eBBWW
AN
42B8:32B7.
eeeee pro open shape seen 97 times, reply 4,2 played 28%
eeeee
eeWBe
Beeee
eWeWE
AN
42B7:32B7:34B7.
eeeee pro open shape seen 97 times, reply 4,2 played 51%
eeeee
eeWBe
BeWBW
eeeWB
AN
42B9:35B7.
eeeee pro open shape seen 97 times, reply 4,2 played 58%
eeeee
eeWBe
WeeWB
eeeWW
AN
42B9:32B7.
eeeee pro open shape seen 97 times, reply 4,2 played 95%
eeeee
eeWBW
eeBWB
BeeWB
AN
42B9.
eeeee pro open shape seen 97 times, reply 4,2 played 92%
eeeee
eBWBW
eeeWB
eeeeB
AN
42B9.
eeeee pro open shape seen 97 times, reply 3,5 played 43%
eeeee
eWWBB
eeBWW
eeeeE
AN
35B8:24B7.
eeeee pro open shape seen 97 times, reply 4,2 played 88%
eeeee
WeWBW
eeBWe
eeeeE
AN
42B9.
eeeee pro open shape seen 97 times, reply 4,4 played 30%
eeBWe
eeWBe
BeWee
eeeeE
AN
44B8:52B7:41B7:22B7.
eeeee pro open shape seen 97 times, reply 2,3 played 79%
eBeeW
eeWee
eBeee
eeeeW
AN
23B9.
eeeee pro corner shape seen 97 times, reply 2,1 played 84%
WBeee
eWBBB
eWWWW
eeeeE
CN
21B9.
eeeee pro open shape seen 96 times, reply 3,4 played 18%
eeeee
eeWee
eeeeW
eWeBB
AN
34B7:43B7:52B7.
eeeee pro open shape seen 96 times, reply 2,4 played 100%
eeeee
eeWee
eeBWW
eBWBW
AN
24B9.
eeeee pro open shape seen 96 times, reply 5,2 played 71%
eeeee
eeWeB
eBeWW
eeeeB
AN
52B9:23B7.
eeeee pro open shape seen 96 times, reply 3,2 played 50%
eeeee
eeWBe
eeeee
BeWWE
AN
32B9:42B8.
eeeee pro open shape seen 96 times, reply 1,3 played 77%
eeeee
eeWBe
eBBWB
eWWWB
AN
13B9.
eeeee pro open shape seen 96 times, reply 3,4 played 34%
eeeee
eeWBe
BeeWe
BeeeE
AN
34B8:42B7:53B7.
eeeee pro open shape seen 96 times, reply 3,2 played 43%
eeeee
eeWBB
BeBWe
eeeWE
AN
32B8:23B8.
eeeee pro edge shape seen 96 times, reply 3,1 played 36%
eeeee
eWBee
eWBeB
eeWeE
EN
31B8:32B8:22B7.
eeeee pro open shape seen 96 times, reply 5,4 played 35%
eeeee
eWWeW
WeBee
eeeeE
AN
54B8:44B8:15B7.
eeeee pro open shape seen 96 times, reply 3,2 played 30%
eeeBe
eeWee
eeeeW
BeeeE
AN
32B8:43B7.
eeeee pro edge shape seen 96 times, reply 2,2 played 95%
eeeBB
eWBeW
eeWWe
eeeeE
EN
22B9.
eeeee pro edge shape seen 96 times, reply 2,2 played 64%
eeBee
eWWBB
eeBWB
eeeWW
EN
22B9:24B7.
eeeee pro edge shape seen 96 times, reply 3,4 played 100%
eBWee
eWBWe
eeeee
eeBeE
EN
34B9.
eeeee pro open shape seen 95 times, reply 2,5 played 72%
eeeee
eeWee
eeeWe
eeBeB
AN
25B9.
eeeee pro open shape seen 95 times, reply 4,2 played 55%
eeeee
eeWBe
BeWee
eBeWE
AN
42B9:41B7.
eeeee pro open shape seen 95 times, reply 3,4 played 63%
eeeee
eBWeB
eWeBe
eeeeE
AN
34B9.
eeeee pro open shape seen 95 times, reply 2,2 played 47%
eeeee
eBWeW
BWeee
WWeeE
AN
22B8:32B8.
eeeee pro edge shape seen 95 times, reply 2,4 played 86%
eeeee
eWeee
eeBBe
eWeeE
EN
24B9.
eeeee pro open shape seen 95 times, reply 1,3 played 85%
eeeee
eWWWW
eBBBB
eeeeE
AN
13B9.
eeeee pro open shape seen 95 times, reply 1,1 played 32%
eeeee
BeWeW
eeeeW
eeeeE
AN
11B8.
eeeee pro open shape seen 95 times, reply 4,2 played 94%
eeeeB
BeWBW
eeeWe
eeeeE
AN
42B9.
eeeee pro open shape seen 95 times, reply 4,5 played 64%
eeeeW
eeWBW
eBeWB
eeeeE
AN
45B9:42B8.
eeeee pro open shape seen 95 times, reply 4,2 played 81%
eeeeW
eBWWB
eeWBB
eeeWB
AN
42B9.
eeeee pro open shape seen 95 times, reply 5,4 played 68%
eeeBe
eeWWB
eWeee
eeeBE
AN
54B9:52B7.
eeeee pro open shape seen 95 times, reply 4,3 played 76%
eeeBe
WeWee
eeeee
eeeBE
AN
43B9.
eeeee pro open shape seen 95 times, reply 1,2 played 34%
eeBee
eeWWe
eeeee
BBeWE
AN
12B8:22B8:23B8.
eeeee pro edge shape seen 95 times, reply 2,3 played 100%
eWeee
WeWee
BWBBe
eBeeE
EN
23B9.
eeeee pro open shape seen 94 times, reply 4,3 played 34%
eeeee
eeWee
eeeBe
eWBeB
AN
43B8:52B7.
eeeee pro open shape seen 94 times, reply 5,4 played 57%
eeeee
eeWee
eeWBe
BBBWE
AN
54B9.
eeeee pro open shape seen 94 times, reply 2,3 played 63%
eeeee
eeWee
eBWBB
eBBWW
AN
23B9:53B7.
eeeee pro open shape seen 94 times, reply 2,4 played 42%
eeeee
eeWeB
eeeee
eBWWE
AN
24B8.
eeeee pro open shape seen 94 times, reply 1,2 played 70%
eeeee
eeWWe
eBeeB
eBWWE
AN
12B9.
eeeee pro edge shape seen 94 times, reply 3,2 played 78%
eeeee
eWeWe
eBWee
eBBWE
EN
32B9.
eeeee pro edge shape seen 94 times, reply 2,2 played 95%
eeeee
eWBBe
eeWee
eeWBE
EN
22B9.
eeeee pro edge shape seen 94 times, reply 2,5 played 53%
eeeee
eWWee
eeBWe
eeBWE
EN
25B9:24B7.
eeeee pro edge shape seen 94 times, reply 1,5 played 100%
eeeee
WeeWW
BWWeB
eBBBE
EN
15B9.
eeeee pro open shape seen 94 times, reply 4,2 played 96%
eeeeW
eeWBB
eBWWB
eeBBW
AN
42B9.
eeeee pro open shape seen 94 times, reply 4,5 played 89%
eeeeW
eeWBW
eWBWB
eeeeB
AN
45B9.
eeeee pro open shape seen 94 times, reply 5,3 played 93%
eeeBe
WeWWe
eeWBB
eeeWB
AN
53B9.
eeeee pro edge shape seen 94 times, reply 4,4 played 70%
eeBWe
eWWBe
eeBee
eeWeB
EN
44B9:53B7.
eeeee pro open shape seen 94 times, reply 4,3 played 95%
eeBWe
WeWee
WBeBe
WeeeE
AN
43B9.
eeeee pro edge shape seen 94 times, reply 3,2 played 95%
eBeee
eWWeB
eWBBe
eeeeE
EN
32B9.
eeeee pro open shape seen 94 times, reply 4,4 played 94%
eWWWB
WBWBe
eBeee
eeeBW
AN
44B9.
eeeee pro open shape seen 93 times, reply 2,3 played 48%
eeeee
eeWee
eeBWe
BeBeE
AN
23B8:31B7.
eeeee pro open shape seen 93 times, reply 2,4 played 98%
eeeee
eeWee
eeBWW
BBWBB
AN
24B9.
eeeee pro open shape seen 93 times, reply 4,5 played 52%
eeeee
eeWee
eeWBe
WWBeW
AN
45B9:43B7.
eeeee pro open shape seen 93 times, reply 3,4 played 48%
eeeee
eeWee
eBeeB
eBWWE
AN
34B8:23B7.
eeeee pro open shape seen 93 times, reply 2,3 played 58%
eeeee
eeWee
eBeeW
BeeeE
AN
23B9:34B7.
eeeee pro open shape seen 93 times, reply 4,5 played 37%
eeeee
eeWee
eBeWe
eBeeE
AN
45B8:23B8.
eeeee pro open shape seen 93 times, reply 4,4 played 29%
eeeee
eeWee
eWBeB
eWWBE
AN
44B7:53B7:42B7.
eeeee pro open shape seen 93 times, reply 2,3 played 34%
eeeee
eeWee
eWBWe
eeBeW
AN
23B8:43B8:25B7.
eeeee pro open shape seen 93 times, reply 2,3 played 43%
eeeee
eeWee
eWBWe
eWBeB
AN
23B8:43B8:45B7.
eeeee pro open shape seen 93 times, reply 4,1 played 37%
eeeee
eeWeB
eeeBe
eeWWB
AN
41B8:34B7.
eeeee pro open shape seen 93 times, reply 3,2 played 45%
eeeee
eeWBe
BeBWW
eeeeE
AN
32B8:23B7.
eeeee pro open shape seen 93 times, reply 3,5 played 31%
eeeee
eBWWe
eWBee
eeeeB
AN
35B8:14B7:22B7.
eeeee pro edge shape seen 93 times, reply 3,3 played 77%
eeeee
eWeee
eBWee
eBWeE
EN
33B9:22B7.
eeeee pro edge shape seen 93 times, reply 5,3 played 93%
eeeee
eWeWe
eeWBe
eWBBE
EN
53B9.
eeeee pro edge shape seen 93 times, reply 1,2 played 97%
eeeee
WBBBe
eWWWW
eeeeE
EN
12B9.
eeeee pro edge shape seen 93 times, reply 2,2 played 92%
eeeeB
eWBBW
eeWWe
eeeeE
EN
22B9.
eeeee pro open shape seen 93 times, reply 3,2 played 44%
eeeBe
eBWWe
eeWee
eeeeE
AN
32B8:22B7:21B7.
eeeee pro edge shape seen 93 times, reply 2,2 played 100%
eeeBe
eWBee
eBWWe
eWeeE
EN
22B9.
eeeee pro open shape seen 93 times, reply 5,2 played 40%
eeeWe
WWWBe
BBBee
eeeeE
AN
52B8:44B7:53B7.
eeeee pro edge shape seen 93 times, reply 4,3 played 64%
eeWee
eWeee
eeWBe
eWBeE
EN
43B9:15B8.
eeeee pro edge shape seen 93 times, reply 2,4 played 86%
eeWWe
eWBWe
eeBWe
eeBWE
EN
24B9.
eeeee pro open shape seen 93 times, reply 2,2 played 51%
BeBeB
eeWee
BBWeW
eWeeE
AN
22B9:23B8.
eeeee pro open shape seen 92 times, reply 2,3 played 26%
eeeee
eeWee
eeeeB
eBeWW
AN
23B7:13B7.
eeeee pro open shape seen 92 times, reply 4,3 played 39%
eeeee
eeWee
eeBWe
WeBBW
AN
43B8:23B8:24B7.
eeeee pro open shape seen 92 times, reply 2,4 played 82%
eeeee
eeWee
eeBWe
WeWBW
AN
24B9.
eeeee pro open shape seen 92 times, reply 2,3 played 59%
eeeee
eeWee
eBWeW
eBWeE
AN
23B9:12B7.
eeeee pro open shape seen 92 times, reply 4,4 played 89%
eeeee
eeWee
eWBeB
eBWeE
AN
44B9.
eeeee pro open shape seen 92 times, reply 2,3 played 51%
eeeee
eeWeW
BeeeW
eeeeE
AN
23B9.
eeeee pro open shape seen 92 times, reply 2,3 played 60%
eeeee
eeWeW
BeBee
eeeeE
AN
23B9:44B7.
eeeee pro open shape seen 92 times, reply 4,2 played 81%
eeeee
eeWBe
eeWBB
eeeWB
AN
42B9.
eeeee pro open shape seen 92 times, reply 5,3 played 39%
eeeee
eeWBe
eeWWB
eeBBE
AN
53B8:42B7:55B7.
eeeee pro open shape seen 92 times, reply 3,4 played 80%
eeeee
eeWBe
eBeee
BeeWE
AN
34B9:32B7.
eeeee pro edge shape seen 92 times, reply 3,3 played 92%
eeeee
eWeee
eeWBe
eWBBE
EN
33B9.
eeeee pro edge shape seen 92 times, reply 3,3 played 22%
eeeee
eWeBe
eeeee
eeeeB
EN
33B7:22B7.
eeeee pro open shape seen 92 times, reply 4,2 played 91%
eeeee
BeWBW
eeeWB
eeeeE
AN
42B9.
eeeee pro open shape seen 92 times, reply 4,4 played 98%
eeeeW
eeWee
eWBeB
BBWBE
AN
44B9.
eeeee pro open shape seen 92 times, reply 4,3 played 77%
eeeBe
eeWee
eeeee
WeeBE
AN
43B9.
eeeee pro edge shape seen 92 times, reply 3,2 played 100%
eeeBe
eWBWW
eBWee
eeeeE
EN
32B9.
eeeee pro open shape seen 92 times, reply 2,4 played 68%
eeeWe
eBWee
eeeee
eeBeE
AN
24B9:22B7.
eeeee pro edge shape seen 92 times, reply 2,5 played 95%
eeeWe
eWeee
eBWWB
eeBBW
EN
25B9.
eeeee pro open shape seen 92 times, reply 3,2 played 91%
eBeBe
eeWeB
WeeWW
eeeeE
AN
32B9.
eeeee pro open shape seen 92 times, reply 3,2 played 95%
eBeBe
eeWeW
BBWee
eWeeE
AN
32B9.
eeeee pro open shape seen 91 times, reply 4,2 played 43%
eeeee
eeWee
eeeeB
eWeeB
AN
42B8:53B7.
eeeee pro open shape seen 91 times, reply 3,4 played 65%
eeeee
eeWee
eeeBe
eeeeW
AN
34B9.
eeeee pro open shape seen 91 times, reply 4,2 played 34%
eeeee
eeWee
eeeBB
eeBeW
AN
42B8:25B7.
eeeee pro open shape seen 91 times, reply 1,3 played 43%
eeeee
eeWee
eeeWe
eBeWB
AN
13B8:23B7.
eeeee pro open shape seen 91 times, reply 4,3 played 53%
eeeee
eeWee
eeBee
eeeBE
AN
43B9:23B8.
eeeee pro open shape seen 91 times, reply 5,2 played 46%
eeeee
eeWee
eeWBB
eWBWW
AN
52B8:42B8.
eeeee pro open shape seen 91 times, reply 2,4 played 83%
eeeee
eeWBe
eeBWB
eBWWE
AN
24B9.
eeeee pro open shape seen 91 times, reply 4,4 played 54%
eeeee
eeWBe
BeWee
eWeeE
AN
44B9:42B7.
eeeee pro open shape seen 91 times, reply 4,4 played 39%
eeeee
eeWBe
BeWee
WeeeE
AN
44B8:32B7:42B7.
eeeee pro open shape seen 91 times, reply 2,4 played 86%
eeeee
eeWWe
WeBBe
BeeeE
AN
24B9.
eeeee pro open shape seen 91 times, reply 2,4 played 65%
eeeee
eBWWe
eeeee
eeWeB
AN
24B9:22B7.
eeeee pro open shape seen 91 times, reply 5,3 played 79%
eeeee
eBWWe
eeWBW
eeeBB
AN
53B9.
eeeee pro edge shape seen 91 times, reply 2,2 played 75%
eeeee
eWBBe
eeWee
eeeeB
EN
22B9:44B7.
eeeee pro edge shape seen 91 times, reply 1,5 played 56%
eeeee
eWWWW
eWBBe
eBeeE
EN
15B9:54B8.
eeeee pro open shape seen 91 times, reply 4,3 played 42%
eeeeB
eeWee
eWeee
eeeBE
AN
43B8:42B7.
eeeee pro edge shape seen 91 times, reply 4,2 played 90%
eeWee
eWBeB
eWBee
eeeeE
EN
42B9.
eeeee pro edge shape seen 91 times, reply 2,2 played 49%
eeWee
eWBBe
eeWee
eeeeE
EN
22B8:42B8.
eeeee pro edge shape seen 91 times, reply 2,4 played 83%
eBWee
eWBWW
eeeBe
eeBeE
EN
24B9:34B7.
eeeeB pro open shape seen 91 times, reply 4,2 played 87%
BeBee
WeWeW
eeeee
eeeeW
AN
42B9.
eeeee pro open shape seen 90 times, reply 4,5 played 33%
eeeee
eeWee
eeeeB
BBBeE
AN
45B8.
eeeee pro open shape seen 90 times, reply 2,3 played 32%
eeeee
eeWee
eeeWe
eBBWB
AN
23B8:14B7.
eeeee pro open shape seen 90 times, reply 5,3 played 52%
eeeee
eeWee
eeWee
eeeBE
AN
53B9.
eeeee pro open shape seen 90 times, reply 2,3 played 75%
eeeee
eeWee
eBeeW
eeeBB
AN
23B9.
eeeee pro open shape seen 90 times, reply 1,4 played 44%
eeeee
eeWee
eBWeW
eWBeW
AN
14B8:15B7:53B7.
eeeee pro open shape seen 90 times, reply 2,3 played 48%
eeeee
eeWee
eWBeB
WBeeE
AN
23B8:44B7.
eeeee pro open shape seen 90 times, reply 5,4 played 60%
eeeee
eeWeB
eeWBe
eeBWW
AN
54B9.
eeeee pro open shape seen 90 times, reply 4,2 played 47%
eeeee
eeWBe
eeeWB
BeeWE
AN
42B8:32B7.
eeeee pro open shape seen 90 times, reply 4,2 played 43%
eeeee
eeWBe
eeeWB
WeeWE
AN
42B8:32B8.
eeeee pro open shape seen 90 times, reply 2,3 played 86%
eeeee
eeWBe
eBWWe
eBBWE
AN
23B9.
eeeee pro open shape seen 90 times, reply 4,2 played 61%
eeeee
eeWBe
eWeWB
eeeeB
AN
42B9:45B8.
eeeee pro open shape seen 90 times, reply 5,5 played 35%
eeeee
eeWBe
WeWBW
eeBWE
AN
55B8:42B8:53B7.
eeeee pro open shape seen 90 times, reply 2,3 played 64%
eeeee
eeWWe
eWBee
eWBeB
AN
23B9:54B7.
eeeee pro edge shape seen 90 times, reply 2,4 played 86%
eeeee
eWeee
eeeee
eeBBB
EN
24B9.
eeeee pro edge shape seen 90 times, reply 3,2 played 98%
eeeee
eWBee
eWBWW
eeWBE
EN
32B9.
eeeee pro open shape seen 90 times, reply 2,2 played 20%
eeeeB
eeWee
Beeee
eeeeE
AN
22B7:23B7:12B7.
eeeee pro open shape seen 90 times, reply 3,5 played 34%
eeeeW
eeWee
eeeeB
BeeeE
AN
35B8:34B7.
eeeee pro open shape seen 90 times, reply 4,3 played 42%
eeeBe
eeWee
eeeee
BeeWE
AN
43B8:32B8.
eeeee pro open shape seen 90 times, reply 4,3 played 38%
eeeBe
eeWee
BeeeW
eeeeE
AN
43B8:12B7:32B7.
eeeee pro edge shape seen 90 times, reply 3,2 played 98%
eeeBB
eWBWW
eBWee
eeeeE
EN
32B9.
eeeee pro edge shape seen 90 times, reply 4,2 played 65%
eeBee
eWWBe
eWBee
eWBeE
EN
42B9.
eeeee pro edge shape seen 90 times, reply 2,4 played 76%
eeWWB
eWBBe
eeeee
eeWeE
EN
24B9.
eeeee pro edge shape seen 90 times, reply 3,2 played 82%
eBeee
eWWee
eeeee
eeBeE
EN
32B9.
eeeee pro open shape seen 89 times, reply 3,4 played 68%
eeeee
eeWee
eeeBB
eBBWB
AN
34B9.
eeeee pro open shape seen 89 times, reply 5,4 played 25%
eeeee
eeWee
eeeWe
eWWBE
AN
54B7:42B7.
eeeee pro open shape seen 89 times, reply 3,4 played 30%
eeeee
eeWee
eBeeB
eeWWB
AN
34B8.
eeeee pro open shape seen 89 times, reply 2,3 played 55%
eeeee
eeWee
eBWBe
eeBeE
AN
23B9:25B8.
eeeee pro open shape seen 89 times, reply 4,4 played 44%
eeeee
eeWee
eWBeB
eeeeW
AN
44B8:45B7.
eeeee pro open shape seen 89 times, reply 3,4 played 53%
eeeee
eeWeB
BBeee
eeeeE
AN
34B9:44B7.
eeeee pro open shape seen 89 times, reply 4,4 played 56%
eeeee
eeWeB
WeBee
eeWBE
AN
44B9:24B8.
eeeee pro open shape seen 89 times, reply 4,2 played 44%
eeeee
eeWBe
eeWBe
eWeWE
AN
42B8:32B7:55B7.
eeeee pro open shape seen 89 times, reply 3,2 played 73%
eeeee
eeWBB
eeWBW
eeBWE
AN
32B9.
eeeee pro open shape seen 89 times, reply 4,2 played 94%
eeeee
eeWBW
eBWBW
eeBWE
AN
42B9.
eeeee pro open shape seen 89 times, reply 4,4 played 61%
eeeee
eWWeW
eBeee
eeBeE
AN
44B9:55B7.
eeeee pro open shape seen 89 times, reply 2,5 played 46%
eeeee
WeWWW
eeeBB
eeeeE
AN
25B8:34B7.
eeeee pro edge shape seen 89 times, reply 2,2 played 98%
eeeBe
eWBee
eWBee
eeWBE
EN
22B9.
eeeee pro edge shape seen 89 times, reply 2,2 played 94%
eeeBe
eWBeB
eeWee
eeeeE
EN
22B9.
eeeee pro open shape seen 89 times, reply 2,2 played 43%
eeBee
eeWWe
BBeee
eWWeE
AN
22B8:12B8.
eeeee pro open shape seen 89 times, reply 2,3 played 57%
eBeeB
eeWee
eBeWe
eeeeE
AN
23B9:32B7.
eeeee pro open shape seen 88 times, reply 5,2 played 28%
eeeee
eeWee
eeeeB
BWWWB
AN
52B7:14B7:43B7.
eeeee pro open shape seen 88 times, reply 2,4 played 97%
eeeee
eeWee
eeBee
eWBWE
AN
24B9.
eeeee pro open shape seen 88 times, reply 4,3 played 65%
eeeee
eeWee
eeWBe
eWeeE
AN
43B9.
eeeee pro open shape seen 88 times, reply 2,3 played 52%
eeeee
eeWee
eWBeW
WeBeE
AN
23B9:43B8.
eeeee pro open shape seen 88 times, reply 3,5 played 88%
eeeee
eeWee
eWBWe
BBeBW
AN
35B9.
eeeee pro open shape seen 88 times, reply 1,3 played 23%
eeeee
eeWeW
eeeee
eBeeW
AN
13B7:23B7.
eeeee pro open shape seen 88 times, reply 2,4 played 68%
eeeee
eeWeW
eeeee
WeBeE
AN
24B9:42B7.
eeeee pro open shape seen 88 times, reply 4,2 played 57%
eeeee
eeWBe
eeWBe
WeWBE
AN
42B9:32B8.
eeeee pro open shape seen 88 times, reply 3,2 played 31%
eeeee
eeWBe
eBWBe
eWBWE
AN
32B8:23B7.
eeeee pro open shape seen 88 times, reply 3,2 played 53%
eeeee
eeWBe
WeeWB
eeeWE
AN
32B9:42B7.
eeeee pro open shape seen 88 times, reply 4,2 played 31%
eeeee
eeWBW
eeWeB
eeeeE
AN
42B8:52B7.
eeeee pro open shape seen 88 times, reply 4,2 played 75%
eeeee
eeWBW
BeBWB
eeeWE
AN
42B9:52B7.
eeeee pro open shape seen 88 times, reply 5,3 played 25%
eeeee
eeWWe
eeeBe
BeBeE
AN
53B7.
eeeee pro open shape seen 88 times, reply 3,5 played 93%
eeeee
eeWWe
eBWBW
eeeBB
AN
35B9.
eeeee pro open shape seen 88 times, reply 5,2 played 47%
eeeee
eeWWB
eWeBe
WeeeE
AN
52B8:55B7.
eeeee pro open shape seen 88 times, reply 3,4 played 48%
eeeee
eBWeB
eeeeB
eeeeE
AN
34B8:32B8.
eeeee pro open shape seen 88 times, reply 2,5 played 52%
eeeee
eBWeB
BWeWe
eeeeE
AN
25B9:22B7.
eeeee pro open shape seen 88 times, reply 3,2 played 100%
eeeee
eBWBB
eeWWW
WWeeE
AN
32B9.
eeeee pro edge shape seen 88 times, reply 3,2 played 60%
eeeee
eWeBe
eeeee
eeWeB
EN
32B9:22B7.
eeeee pro edge shape seen 88 times, reply 3,3 played 72%
eeeee
eWeBe
eeWBe
eeeBE
EN
33B9:22B7.
eeeee pro open shape seen 88 times, reply 1,5 played 30%
eeeee
eWWWe
eeBee
eeeeB
AN
15B8:54B7.
eeeee pro edge shape seen 88 times, reply 2,2 played 98%
eeeeB
eWBBe
eeWWW
eeeeE
EN
22B9.
eeeee pro edge shape seen 88 times, reply 2,4 played 54%
eBWee
eWBee
eeeee
eeeBE
EN
24B9:42B7.
eeBBe pro edge shape seen 88 times, reply 4,2 played 48%
eBWee
eWeWe
eeeee
eeWeE
EN
42B8:11B8.
eeeee pro open shape seen 87 times, reply 4,3 played 98%
eeeee
eeWee
eeeWB
WWWBB
AN
43B9.
eeeee pro open shape seen 87 times, reply 4,3 played 37%
eeeee
eeWee
eeBWB
eeeeW
AN
43B8:45B7:24B7.
eeeee pro open shape seen 87 times, reply 2,3 played 88%
eeeee
eeWee
eBWeB
BWBBE
AN
23B9.
eeeee pro open shape seen 87 times, reply 2,3 played 65%
eeeee
eeWeW
eeBeW
eeeBE
AN
23B9:24B7.
eeeee pro open shape seen 87 times, reply 2,3 played 71%
eeeee
eeWeW
eBeWB
eeeWB
AN
23B9.
eeeee pro open shape seen 87 times, reply 3,4 played 63%
eeeee
eeWBe
eBeWe
eeeeW
AN
34B9.
eeeee pro open shape seen 87 times, reply 4,4 played 73%
eeeee
eeWBe
eWeee
WBBBE
AN
44B9.
eeeee pro open shape seen 87 times, reply 1,2 played 68%
eeeee
eeWWe
BeBWe
eeBWE
AN
12B9:23B7.
eeeee pro open shape seen 87 times, reply 3,5 played 41%
eeeee
eBWWB
eeWBe
eeeeB
AN
35B8:24B7.
eeeee pro open shape seen 87 times, reply 3,4 played 74%
eeeeB
eeWee
eBeBB
eeBWW
AN
34B9.
eeeee pro open shape seen 87 times, reply 4,3 played 39%
eeeeB
eeWee
eBWBe
eeBWE
AN
43B8:55B8.
eeeee pro open shape seen 87 times, reply 3,4 played 65%
eeeeW
eeWeB
eBeBe
eeeeE
AN
34B9:23B7.
eeeee pro open shape seen 87 times, reply 3,4 played 68%
eeeBe
eeWee
eBeee
eeWeE
AN
34B9.
eeeee pro open shape seen 87 times, reply 3,2 played 39%
eeeBe
eeWee
Beeee
eeWeE
AN
32B8.
eeeee pro open shape seen 87 times, reply 4,2 played 21%
eeBee
eWWWe
eeeee
eeBeW
AN
42B7:14B7.
eeeee pro edge shape seen 87 times, reply 4,2 played 72%
eeWee
eWBBe
eeWWe
eeeeE
EN
42B9:22B7.
eeeee pro edge shape seen 87 times, reply 3,4 played 100%
eeWee
eWBWW
eBeBW
eeeBE
EN
34B9.
eeeee pro edge shape seen 87 times, reply 5,2 played 32%
eWBee
eWWBe
eeBeB
eeWeE
EN
52B8:42B7:45B7:24B7.
eeBee pro edge shape seen 87 times, reply 3,2 played 72%
eeeBe
eWBWe
eBWee
eeWeE
EN
32B9:22B7.
eeeee pro open shape seen 86 times, reply 3,5 played 41%
eeeee
eeWee
eeWBB
eeeBW
AN
35B8:42B7:52B7.
eeeee pro open shape seen 86 times, reply 3,4 played 67%
eeeee
eeWee
eBeBe
BeeeB
AN
34B9:23B7.
eeeee pro open shape seen 86 times, reply 3,4 played 87%
eeeee
eeWee
eBeBB
eeBWB
AN
34B9.
eeeee pro open shape seen 86 times, reply 4,3 played 95%
eeeee
eeWee
BBWBW
eWBeE
AN
43B9.
eeeee pro open shape seen 86 times, reply 3,2 played 47%
eeeee
eeWBe
eeeee
eBeWE
AN
32B8:44B7:42B7.
eeeee pro open shape seen 86 times, reply 2,4 played 32%
eeeee
eeWBe
eeeee
eBWWW
AN
24B8:32B7.
eeeee pro open shape seen 86 times, reply 4,2 played 53%
eeeee
eeWBe
eeeWB
eWeeW
AN
42B9:34B8.
eeeee pro open shape seen 86 times, reply 4,2 played 53%
eeeee
eeWBe
eeWeW
eeeeW
AN
42B9:32B7.
eeeee pro open shape seen 86 times, reply 2,3 played 67%
eeeee
eeWBe
WBBWe
eBWWW
AN
23B9:13B7.
eeeee pro open shape seen 86 times, reply 2,4 played 96%
eeeee
eeWBB
eeBWW
eBWBE
AN
24B9.
eeeee pro open shape seen 86 times, reply 4,2 played 80%
eeeee
eeWBW
BeeWB
eeeeE
AN
42B9.
eeeee pro open shape seen 86 times, reply 2,4 played 100%
eeeee
eeWWe
eeBWB
BBWBB
AN
24B9.
eeeee pro open shape seen 86 times, reply 2,5 played 52%
eeeee
eeWWB
eeWBe
eeBeE
AN
25B9:45B8.
eeeee pro edge shape seen 86 times, reply 4,4 played 97%
eeeee
eWBee
eeWeB
eWBBE
EN
44B9.
eeeee pro edge shape seen 86 times, reply 1,5 played 93%
eeeee
eWBee
eBWWe
eWBWE
EN
15B9.
eeeee pro edge shape seen 86 times, reply 2,2 played 89%
eeeee
eWBBe
eeWeW
eeeWE
EN
22B9.
eeeee pro open shape seen 86 times, reply 3,4 played 86%
eeeeW
BeWWB
eeeBB
eeeeE
AN
34B9.
eeeee pro open shape seen 86 times, reply 3,2 played 86%
eeeBB
eBWeW
eeWeW
eeeeE
AN
32B9.
eeeee pro edge shape seen 86 times, reply 2,4 played 62%
eeeWW
eWeeB
eeBee
eeeeE
EN
24B9:33B7.
eeeee pro edge shape seen 86 times, reply 4,2 played 74%
eeWee
eWBee
eWBee
eeeeE
EN
42B9:25B7.
eeeee pro open shape seen 86 times, reply 2,3 played 69%
eBeeW
eeWee
eBeeW
eeeeE
AN
23B9:32B7.
eeBee pro edge shape seen 86 times, reply 1,3 played 48%
eeeee
eWWee
eBBee
eWBBB
EN
13B8:43B8.
eeeee pro open shape seen 85 times, reply 2,3 played 43%
eeeee
eeWee
eBeeB
BeeeE
AN
23B8:34B8.
eeeee pro open shape seen 85 times, reply 3,5 played 87%
eeeee
eeWee
eWBWW
eeeBE
AN
35B9.
eeeee pro open shape seen 85 times, reply 2,3 played 52%
eeeee
eeWee
eWBWW
eeBeB
AN
23B9:45B7:25B7.
eeeee pro open shape seen 85 times, reply 4,3 played 28%
eeeee
eeWeB
Weeee
eeeeB
AN
43B7:35B7.
eeeee pro open shape seen 85 times, reply 2,3 played 60%
eeeee
eeWeW
eeBWe
WeBBW
AN
23B9:24B7.
eeeee pro open shape seen 85 times, reply 4,2 played 49%
eeeee
eeWBe
eeWBe
eBWWB
AN
42B8:32B8.
eeeee pro open shape seen 85 times, reply 3,2 played 56%
eeeee
eeWBe
BeWBe
eeeWB
AN
32B9:42B7.
eeeee pro open shape seen 85 times, reply 4,2 played 81%
eeeee
eeWBW
eeWBB
eeWWB
AN
42B9.
eeeee pro open shape seen 85 times, reply 2,5 played 45%
eeeee
eeWWe
eBeBW
eeeBB
AN
25B8:23B7.
eeeee pro open shape seen 85 times, reply 1,5 played 61%
eeeee
eeWWe
BeeBe
eeBeE
AN
15B9:22B7.
eeeee pro edge shape seen 85 times, reply 1,5 played 98%
eeeee
eWeee
eBWWe
eWBeE
EN
15B9.
eeeee pro edge shape seen 85 times, reply 2,5 played 82%
eeeee
eWeBe
eWBee
eeeeE
EN
25B9:35B7.
eeeee pro open shape seen 85 times, reply 3,4 played 76%
eeeeW
eeWee
eBeBB
eeeeW
AN
34B9.
eeeee pro open shape seen 85 times, reply 2,4 played 84%
eeeWW
eWWeB
eeBee
eeeeE
AN
24B9.
eeeee pro open shape seen 85 times, reply 4,2 played 100%
eeBeB
eWWBW
eeeWe
eeWeE
AN
42B9.
eeeee pro edge shape seen 85 times, reply 2,4 played 100%
eeWeW
eWBWe
eeBee
eeeBE
EN
24B9.
eeeee pro open shape seen 85 times, reply 4,3 played 69%
eeWBe
WeWee
BBeBe
eeeeE
AN
43B9.
eeeee pro edge shape seen 85 times, reply 3,5 played 50%
eeWWe
eWBBe
eWeee
eeeBE
EN
35B9:21B8.
eeeee pro corner shape seen 85 times, reply 2,4 played 74%
eWeee
eBWWe
eeBeW
eeeeE
CN
24B9:25B7.
eeeee pro corner shape seen 85 times, reply 4,3 played 81%
eWeWe
eBWee
eeBBe
eeeeE
CN
43B9:24B7.
eeeee pro corner shape seen 85 times, reply 1,4 played 95%
Weeee
BWWWe
eBBBB
eeeeE
CN
14B9.
eeeee pro corner shape seen 85 times, reply 2,5 played 92%
WBBWe
eWBWe
eWWBe
eeBBE
CN
25B9.
eeeee pro open shape seen 84 times, reply 4,3 played 47%
eeeee
eeWee
eeeBe
eeBWE
AN
43B8:34B7.
eeeee pro open shape seen 84 times, reply 2,4 played 86%
eeeee
eeWee
eeBWW
eWWBE
AN
24B9.
eeeee pro open shape seen 84 times, reply 2,3 played 95%
eeeee
eeWee
BeBeW
eBWWE
AN
23B9.
eeeee pro open shape seen 84 times, reply 5,1 played 27%
eeeee
eeWeB
eeeee
eWeeB
AN
51B7.
eeeee pro open shape seen 84 times, reply 1,4 played 36%
eeeee
eeWBe
eBWWB
WBBBW
AN
14B8:23B8.
eeeee pro open shape seen 84 times, reply 4,2 played 27%
eeeee
eeWBe
WeWBe
eeeWE
AN
42B7:41B7:55B7.
eeeee pro open shape seen 84 times, reply 4,2 played 60%
eeeee
eeWBe
WeWBe
eeWBE
AN
42B9:32B7.
eeeee pro open shape seen 84 times, reply 2,5 played 97%
eeeee
eeWWe
eBWBW
WeBBW
AN
25B9.
eeeee pro open shape seen 84 times, reply 3,2 played 78%
eeeee
eBWeB
eeeee
eeWeB
AN
32B9.
eeeee pro open shape seen 84 times, reply 3,2 played 96%
eeeee
eBWBB
eWeWe
eeeeE
AN
32B9.
eeeee pro edge shape seen 84 times, reply 5,3 played 100%
eeeee
eWeWe
eeWBe
eWBeE
EN
53B9.
eeeee pro edge shape seen 84 times, reply 1,5 played 96%
eeeee
WeeWe
BWWee
eBWBE
EN
15B9.
eeeee pro open shape seen 84 times, reply 3,2 played 39%
eeeBe
eeWee
eWeeW
eeeeE
AN
32B8:21B7.
eeeee pro open shape seen 84 times, reply 3,2 played 85%
eeeBe
eBWBW
eBWWe
eeeeE
AN
32B9.
eeeee pro open shape seen 84 times, reply 2,5 played 28%
eeBee
eBWWe
eWBee
eeeeE
AN
25B7:22B7:44B7.
eeeee pro corner shape seen 84 times, reply 3,3 played 91%
eWeee
eBeWe
eeeee
eeBeE
CN
33B9.
eeeee pro corner shape seen 84 times, reply 2,1 played 57%
WBeee
eWBBe
eeWeB
eWeeE
CN
21B9:32B7.
eeeee pro open shape seen 83 times, reply 1,3 played 24%
eeeee
eeWee
eeeee
BBWWB
AN
13B7:43B7:23B7.
eeeee pro open shape seen 83 times, reply 2,3 played 48%
eeeee
eeWee
eeBeW
eBWeW
AN
23B8:24B7.
eeeee pro open shape seen 83 times, reply 2,3 played 66%
eeeee
eeWee
eWBeW
eeBeB
AN
23B9:25B7.
eeeee pro open shape seen 83 times, reply 2,3 played 73%
eeeee
eeWee
BeBeW
eeeeE
AN
23B9.
eeeee pro open shape seen 83 times, reply 5,4 played 37%
eeeee
eeWeB
eeWee
eeeBE
AN
54B8:42B7.
eeeee pro open shape seen 83 times, reply 2,3 played 54%
eeeee
eeWeW
eeBee
BeeeE
AN
23B9:44B7.
eeeee pro open shape seen 83 times, reply 4,2 played 60%
eeeee
eeWBe
eeeWB
BeeWW
AN
42B9:34B7.
eeeee pro open shape seen 83 times, reply 4,2 played 63%
eeeee
eeWBe
eeeWB
WeeWW
AN
42B9:32B7.
eeeee pro open shape seen 83 times, reply 3,2 played 59%
eeeee
eeWBe
eeWBe
eWBeE
AN
32B9:42B7.
eeeee pro open shape seen 83 times, reply 4,2 played 61%
eeeee
eeWBe
eeWWB
eeBWB
AN
42B9:32B7.
eeeee pro open shape seen 83 times, reply 2,3 played 36%
eeeee
eeWBB
WeBWW
eeeeE
AN
23B8:32B7:35B7.
eeeee pro open shape seen 83 times, reply 2,4 played 86%
eeeee
eeWWe
eeBBW
WeeeB
AN
24B9.
eeeee pro open shape seen 83 times, reply 5,3 played 50%
eeeee
eeWWe
eeWBe
eeWBE
AN
53B9.
eeeee pro open shape seen 83 times, reply 3,2 played 40%
eeeee
eBWeB
eeeWW
eeeeE
AN
32B8:24B7.
eeeee pro open shape seen 83 times, reply 4,4 played 98%
eeeee
eBWeW
eWBee
eeWeE
AN
44B9.
eeeee pro open shape seen 83 times, reply 3,2 played 86%
eeeee
eBWBe
BWeWW
eeeeE
AN
32B9.
eeeee pro edge shape seen 83 times, reply 3,2 played 84%
eeeee
eWBee
eeWBB
eeWWW
EN
32B9.
eeeee pro edge shape seen 83 times, reply 3,2 played 97%
eeeee
eWBWe
eeWBe
eWWBE
EN
32B9.
eeeee pro edge shape seen 83 times, reply 3,5 played 31%
eeeee
eWWee
eBeWe
eeeeE
EN
35B8:34B7.
eeeee pro open shape seen 83 times, reply 3,1 played 20%
eeeeB
eeWee
eeeWe
BeeeE
AN
31B7:13B7:32B7.
eeeee pro open shape seen 83 times, reply 4,2 played 96%
eeeeB
WeWBW
eeBWe
eeeeE
AN
42B9.
eeeee pro open shape seen 83 times, reply 2,4 played 71%
eeeeW
WeWee
eeBeW
eeeeE
AN
24B9.
eeeee pro open shape seen 83 times, reply 3,2 played 95%
eeeBe
eBWWe
eeeee
BeWeE
AN
32B9.
eeeee pro open shape seen 83 times, reply 4,3 played 71%
eeeBe
WeWee
eeeee
WeBBE
AN
43B9:24B7.
eeeee pro open shape seen 83 times, reply 3,2 played 98%
eeeBB
BBWWW
WWeee
eeeeE
AN
32B9.
eeeee pro edge shape seen 83 times, reply 2,2 played 71%
eeBee
eWeBe
eeWBe
eeeWB
EN
22B9:35B7.
eeeee pro open shape seen 83 times, reply 4,3 played 91%
eeBWe
eWWee
eeeBe
eWeeE
AN
43B9.
eeeee pro corner shape seen 83 times, reply 2,4 played 55%
eWeee
eBWee
eeBWe
eeeeE
CN
24B9:25B7:43B7.
eeeee pro open shape seen 83 times, reply 3,2 played 63%
BBeeW
WWWee
eeeee
BeeeE
AN
32B9:41B7.
eeeee pro open shape seen 82 times, reply 4,3 played 51%
eeeee
eeWee
eeWBe
WWBWW
AN
43B9:54B7:13B7.
eeeee pro open shape seen 82 times, reply 5,2 played 45%
eeeee
eeWee
eeWBB
eeWWB
AN
52B8:42B7.
eeeee pro open shape seen 82 times, reply 5,3 played 47%
eeeee
eeWee
eWeWB
eWWBE
AN
53B8:55B8.
eeeee pro open shape seen 82 times, reply 4,3 played 63%
eeeee
eeWee
WeBeW
eeeeW
AN
43B9:23B7.
eeeee pro open shape seen 82 times, reply 2,4 played 42%
eeeee
eeWeW
eeBee
WeeeE
AN
24B8:23B7.
eeeee pro open shape seen 82 times, reply 2,3 played 75%
eeeee
eeWeW
eeBWW
eeBWB
AN
23B9.
eeeee pro open shape seen 82 times, reply 4,2 played 37%
eeeee
eeWBe
eeeee
BeWBB
AN
42B8:32B8.
eeeee pro open shape seen 82 times, reply 2,3 played 42%
eeeee
eeWBe
eeBWW
eeBBB
AN
23B8:42B7.
eeeee pro open shape seen 82 times, reply 4,2 played 41%
eeeee
eeWBe
eeWBe
WeeeE
AN
42B8:32B8.
eeeee pro open shape seen 82 times, reply 2,4 played 90%
eeeee
eeWBB
eeBWW
eWWBW
AN
24B9.
eeeee pro open shape seen 82 times, reply 4,2 played 91%
eeeee
eeWBW
eBWBW
eeBWW
AN
42B9.
eeeee pro open shape seen 82 times, reply 2,3 played 36%
eeeee
eeWWe
eeBee
BeeeE
AN
23B8:44B7.
eeeee pro open shape seen 82 times, reply 1,4 played 81%
eeeee
eeWWe
eWBWe
eBeeE
AN
14B9:15B7.
eeeee pro open shape seen 82 times, reply 2,4 played 29%
eeeee
eBWeW
eeeeW
eeeeE
AN
24B7:22B7:34B7:32B7.
eeeee pro open shape seen 82 times, reply 2,4 played 85%
eeeee
eBWWe
eeBWe
eeeWE
AN
24B9.
eeeee pro open shape seen 82 times, reply 2,2 played 41%
eeeee
eBWWB
eeeeW
eeeeE
AN
22B8:24B7.
eeeee pro edge shape seen 82 times, reply 2,4 played 78%
eeeee
eWBee
eeWBB
eeeeE
EN
24B9.
eeeee pro open shape seen 82 times, reply 1,3 played 36%
eeeBe
eeWee
eBeWe
eeeeW
AN
13B8:12B8:23B7.
eeeee pro edge shape seen 82 times, reply 2,4 played 95%
eeeWe
eWeee
eeBeW
eeeBB
EN
24B9.
eeeee pro open shape seen 82 times, reply 3,5 played 24%
eeeWW
eBWeW
eeBWe
eeeBE
AN
35B7:25B7:54B7:24B7.
eeeee pro edge shape seen 82 times, reply 2,2 played 46%
eeWWe
eWBBe
eeWBe
eeWeE
EN
22B8:24B8:45B7.
eeeee pro edge shape seen 82 times, reply 4,2 played 31%
eBWeW
eWBee
eeeee
eeeBE
EN
42B8:24B7:31B7.
eeeWe pro edge shape seen 82 times, reply 3,1 played 97%
eeWBe
eWWBe
eBBWB
eeeWW
EN
31B9.
eeeee pro open shape seen 81 times, reply 5,2 played 30%
eeeee
eeWee
eeeeB
eWWeE
AN
52B8:42B7.
eeeee pro open shape seen 81 times, reply 2,4 played 85%
eeeee
eeWee
eeBWe
WWBWE
AN
24B9.
eeeee pro open shape seen 81 times, reply 2,4 played 61%
eeeee
eeWee
eeBWW
WeeBE
AN
24B9:23B7.
eeeee pro open shape seen 81 times, reply 2,3 played 51%
eeeee
eeWee
eBWBe
WWBWW
AN
23B9:14B8.
eeeee pro open shape seen 81 times, reply 4,4 played 88%
eeeee
eeWee
eWBeB
eBWeB
AN
44B9.
eeeee pro open shape seen 81 times, reply 2,3 played 44%
eeeee
eeWee
eWBWW
eeBBB
AN
23B8:25B8:43B7.
eeeee pro open shape seen 81 times, reply 2,4 played 50%
eeeee
eeWeB
eeBWW
eeeBB
AN
24B9:23B8.
eeeee pro open shape seen 81 times, reply 3,4 played 46%
eeeee
eeWeB
eBeee
eeeeB
AN
34B8:23B8.
eeeee pro open shape seen 81 times, reply 2,3 played 53%
eeeee
eeWeB
eBWee
eBWeE
AN
23B9:52B7.
eeeee pro open shape seen 81 times, reply 4,4 played 50%
eeeee
eeWeB
WWBee
BBeeE
AN
44B9:43B8.
eeeee pro open shape seen 81 times, reply 1,5 played 93%
eeeee
eeWeW
WWBee
eBBeW
AN
15B9.
eeeee pro open shape seen 81 times, reply 4,2 played 58%
eeeee
eeWBe
eeWBe
eeWeW
AN
42B9:41B7:32B7.
eeeee pro open shape seen 81 times, reply 3,2 played 74%
eeeee
eeWBe
eBeee
eWWeE
AN
32B9:34B7.
eeeee pro open shape seen 81 times, reply 4,4 played 58%
eeeee
eeWBe
eWeee
eeeeW
AN
44B9:32B7:42B7.
eeeee pro open shape seen 81 times, reply 4,4 played 58%
eeeee
eeWBe
eWBeB
eeWBE
AN
44B9:32B8.
eeeee pro open shape seen 81 times, reply 3,2 played 62%
eeeee
eeWBe
BeeWe
WWeeE
AN
32B9.
eeeee pro open shape seen 81 times, reply 3,2 played 62%
eeeee
eeWBB
eeeWW
eWWWB
AN
32B9:51B8.
eeeee pro open shape seen 81 times, reply 2,2 played 32%
eeeee
eBWeB
BWeee
BWeeE
AN
22B8:34B7:32B7.
eeeee pro open shape seen 81 times, reply 3,4 played 50%
eeeee
eBWWW
eeeBB
eBeeE
AN
34B9:24B7.
eeeee pro edge shape seen 81 times, reply 1,5 played 37%
eeeee
eWeee
eeWee
eWBBE
EN
15B8:32B7.
eeeee pro edge shape seen 81 times, reply 3,3 played 51%
eeeee
eWeee
eBWWe
eBBWE
EN
33B9:22B8.
eeeee pro edge shape seen 81 times, reply 4,3 played 32%
eeeee
eWBee
eeWeB
eeeWE
EN
43B8:32B7:22B7.
eeeee pro edge shape seen 81 times, reply 1,5 played 100%
eeeee
Weeee
BWWWe
eBBWE
EN
15B9.
eeeee pro open shape seen 81 times, reply 4,3 played 32%
eeeeW
eeWee
eWBeB
eeeeE
AN
43B8:25B8:35B7.
eeeee pro open shape seen 81 times, reply 3,4 played 75%
eeeeW
eeWWB
eBeBB
eeeeE
AN
34B9:23B7.
eeeee pro open shape seen 81 times, reply 4,4 played 95%
eeeBe
eeWee
eWBee
eeWBE
AN
44B9.
eeeee pro open shape seen 81 times, reply 3,2 played 98%
eeeBe
eBWee
eeWee
eWeBE
AN
32B9.
eeeee pro open shape seen 81 times, reply 3,5 played 71%
eeeBe
eWWBe
eeBWW
eeeeE
AN
35B9:24B7.
eeeee pro open shape seen 81 times, reply 2,4 played 92%
eeeWe
eWWeB
eeBee
eeeeE
AN
24B9.
eeeee pro open shape seen 81 times, reply 5,2 played 82%
eeBee
eeWBe
WeWWe
eeeeE
AN
52B9:42B7.
eeeee pro edge shape seen 81 times, reply 4,3 played 37%
eBWee
eWBeW
eeeee
eeeBW
EN
43B8:34B7:42B7:24B7.
eeBee pro edge shape seen 81 times, reply 2,2 played 97%
eeWBB
eWeWB
eeeWe
eeBWE
EN
22B9.
eeeee pro open shape seen 80 times, reply 2,4 played 31%
eeeee
eeWee
eeeeB
eBWWW
AN
24B8.
eeeee pro open shape seen 80 times, reply 4,2 played 33%
eeeee
eeWee
eeeBB
eWeeW
AN
42B8:52B7:34B7.
eeeee pro open shape seen 80 times, reply 4,3 played 50%
eeeee
eeWee
eeWBe
BBWBW
AN
43B9:54B7.
eeeee pro open shape seen 80 times, reply 4,3 played 98%
eeeee
eeWee
eeWBW
eeWBE
AN
43B9.
eeeee pro open shape seen 80 times, reply 2,3 played 75%
eeeee
eeWee
eBBWe
eWBWE
AN
23B9.
eeeee pro open shape seen 80 times, reply 3,5 played 28%
eeeee
eeWee
WeBWW
eeeBE
AN
35B7:24B7:23B7:55B7.
eeeee pro open shape seen 80 times, reply 3,4 played 25%
eeeee
eeWeB
Beeee
eeeeW
AN
34B7:44B7.
eeeee pro open shape seen 80 times, reply 2,3 played 93%
eeeee
eeWeW
eBWBW
eBWWB
AN
23B9.
eeeee pro open shape seen 80 times, reply 2,3 played 92%
eeeee
eeWeW
eWBee
WeBeW
AN
23B9.
eeeee pro open shape seen 80 times, reply 4,2 played 62%
eeeee
eeWBe
eeeWe
eWeeW
AN
42B9:53B7.
eeeee pro open shape seen 80 times, reply 4,2 played 47%
eeeee
eeWBe
eeWBW
eWBWE
AN
42B8:53B7.
eeeee pro open shape seen 80 times, reply 3,4 played 46%
eeeee
eeWBe
Beeee
BeeWE
AN
34B8:32B8.
eeeee pro open shape seen 80 times, reply 4,2 played 73%
eeeee
eeWBe
BeWBe
eeWBW
AN
42B9:32B7.
eeeee pro open shape seen 80 times, reply 3,2 played 78%
eeeee
eeWBB
eeeWe
eWeeE
AN
32B9.
eeeee pro open shape seen 80 times, reply 3,2 played 36%
eeeee
eeWBB
eBWBW
eWBWW
AN
32B8:15B7:14B7.
eeeee pro open shape seen 80 times, reply 4,2 played 83%
eeeee
eeWBW
eeWBB
eeeWB
AN
42B9.
eeeee pro open shape seen 80 times, reply 2,4 played 90%
eeeee
eeWWe
eeBee
eWeBE
AN
24B9.
eeeee pro open shape seen 80 times, reply 2,4 played 85%
eeeee
eeWWe
eeBWe
BeeBB
AN
24B9.
eeeee pro open shape seen 80 times, reply 1,3 played 40%
eeeee
eeWWe
eeBWe
BeBWE
AN
13B8:23B7:12B7.
eeeee pro edge shape seen 80 times, reply 3,2 played 41%
eeeee
eWBee
eeWBB
eeWeE
EN
32B8:42B8:22B7.
eeeee pro edge shape seen 80 times, reply 2,2 played 87%
eeeee
eWBBW
eeWWB
eeWBE
EN
22B9.
eeeee pro edge shape seen 80 times, reply 1,5 played 100%
eeeee
Weeee
BWWWe
eBBeE
EN
15B9.
eeeee pro open shape seen 80 times, reply 3,2 played 97%
eeeBB
eBWBW
eeWWe
eeeeE
AN
32B9.
eeeee pro edge shape seen 80 times, reply 3,5 played 73%
eeeWe
eWBWe
eBWee
eeeeE
EN
35B9:25B7.
eeeee pro open shape seen 80 times, reply 3,1 played 100%
eeWBe
eeWWB
WWWBB
BBBWE
AN
31B9.
eeeee pro open shape seen 80 times, reply 3,2 played 75%
eBeBe
eeWee
WeWeW
eeeBE
AN
32B9.
eeeee pro open shape seen 80 times, reply 4,4 played 52%
eWeWe
eeWee
eWBeB
eBeeE
AN
44B9:14B7:35B7.
eeeee pro open shape seen 79 times, reply 4,3 played 18%
eeeee
eeWee
eeeeB
eeBWB
AN
43B7.
eeeee pro open shape seen 79 times, reply 4,3 played 29%
eeeee
eeWee
eeeBe
BWWeE
AN
43B7:14B7.
eeeee pro open shape seen 79 times, reply 4,3 played 45%
eeeee
eeWee
eeeWB
BWWBB
AN
43B8:14B7:23B7.
eeeee pro open shape seen 79 times, reply 2,3 played 87%
eeeee
eeWee
eBWBe
eBWWB
AN
23B9.
eeeee pro open shape seen 79 times, reply 3,5 played 78%
eeeee
eeWee
eWBWe
eeeeE
AN
35B9.
eeeee pro open shape seen 79 times, reply 3,5 played 31%
eeeee
eeWeB
eWeee
eeeeB
AN
35B8:42B7.
eeeee pro open shape seen 79 times, reply 2,3 played 72%
eeeee
eeWeW
eBeee
eeeBE
AN
23B9.
eeeee pro open shape seen 79 times, reply 4,2 played 77%
eeeee
eeWBe
eeWBB
eeWWB
AN
42B9.
eeeee pro open shape seen 79 times, reply 4,2 played 70%
eeeee
eeWBe
eeWBW
eeWBW
AN
42B9.
eeeee pro open shape seen 79 times, reply 2,3 played 55%
eeeee
eeWBB
eBBWW
BWWeE
AN
23B9:32B7.
eeeee pro open shape seen 79 times, reply 4,2 played 86%
eeeee
eeWBW
BeeWB
eeeeW
AN
42B9.
eeeee pro open shape seen 79 times, reply 2,4 played 50%
eeeee
eeWWe
eeeBe
eBeBE
AN
24B9:14B7:53B7.
eeeee pro open shape seen 79 times, reply 5,3 played 46%
eeeee
eeWWe
eeWBB
eWBWE
AN
53B8:55B8.
eeeee pro open shape seen 79 times, reply 3,4 played 87%
eeeee
eeWWe
eBeBB
eeBWE
AN
34B9.
eeeee pro open shape seen 79 times, reply 3,2 played 89%
eeeee
eBWBe
eeWee
eeeWE
AN
32B9.
eeeee pro open shape seen 79 times, reply 2,4 played 75%
eeeee
eBWWB
eeeee
eeeWE
AN
24B9.
eeeee pro open shape seen 79 times, reply 2,3 played 58%
eeeeB
eeWee
eBWeW
eBeeE
AN
23B9.
eeeee pro open shape seen 79 times, reply 3,2 played 97%
eeeeB
eBWBe
eeeWW
eeeeE
AN
32B9.
eeeee pro edge shape seen 79 times, reply 2,2 played 97%
eeeBe
eWBee
eeWBe
eeWBE
EN
22B9.
eeeee pro open shape seen 79 times, reply 3,4 played 59%
eeeBe
eWWee
eBeBe
eeeeE
AN
34B9:43B8.
eeeee pro open shape seen 79 times, reply 3,4 played 81%
eeeWe
eBWBe
eeeee
WeeeE
AN
34B9:32B7.
eeeee pro edge shape seen 79 times, reply 3,3 played 65%
eeeWe
eWeee
eBWee
eeBWE
EN
33B9:25B7.
eeeee pro open shape seen 79 times, reply 4,4 played 64%
eeeWe
WWWBe
eBBee
eeeeE
AN
44B9.
eeeee pro open shape seen 79 times, reply 1,2 played 67%
eeBee
eeWWe
eeeee
BeWeE
AN
12B9:22B7.
eeeee pro open shape seen 78 times, reply 1,2 played 46%
eeeee
eeWee
eeeeW
BBBBW
AN
12B8:22B7:13B7.
eeeee pro open shape seen 78 times, reply 2,3 played 62%
eeeee
eeWee
eeBWe
WeBeB
AN
23B9:43B7.
eeeee pro open shape seen 78 times, reply 4,3 played 55%
eeeee
eeWee
eeWBe
eWBBB
AN
43B9:52B7.
eeeee pro open shape seen 78 times, reply 2,3 played 70%
eeeee
eeWee
eBeeW
eeeBW
AN
23B9.
eeeee pro open shape seen 78 times, reply 2,3 played 65%
eeeee
eeWee
eBWBe
WBBWW
AN
23B9:14B7.
eeeee pro open shape seen 78 times, reply 4,4 played 29%
eeeee
eeWee
eWBeW
eeeeB
AN
44B7:43B7:35B7:25B7.
eeeee pro open shape seen 78 times, reply 2,3 played 62%
eeeee
eeWeB
eeBeW
eeeeE
AN
23B9:24B7.
eeeee pro open shape seen 78 times, reply 4,3 played 98%
eeeee
eeWeW
eWBWB
eeeBB
AN
43B9.
eeeee pro open shape seen 78 times, reply 4,5 played 35%
eeeee
eeWBe
eeeWB
WeeeE
AN
45B8:34B7:42B7.
eeeee pro open shape seen 78 times, reply 4,2 played 53%
eeeee
eeWBe
eeWBW
BBWWB
AN
42B9:32B7:53B7.
eeeee pro open shape seen 78 times, reply 3,2 played 57%
eeeee
eeWBB
eeeWe
WeeeE
AN
32B9:54B7.
eeeee pro open shape seen 78 times, reply 4,2 played 84%
eeeee
eeWBW
WeeWB
eeeWB
AN
42B9.
eeeee pro open shape seen 78 times, reply 2,5 played 83%
eeeee
eeWWW
eWBBW
eeBWB
AN
25B9:23B7.
eeeee pro open shape seen 78 times, reply 2,4 played 50%
eeeee
eBWWe
eeeee
eeeeW
AN
24B9:22B7.
eeeee pro edge shape seen 78 times, reply 1,5 played 98%
eeeee
eWeWe
eBWee
eWBBE
EN
15B9.
eeeee pro edge shape seen 78 times, reply 2,2 played 70%
eeeee
eWBee
eeWBe
eeWBB
EN
22B9:32B7.
eeeee pro open shape seen 78 times, reply 2,4 played 100%
eeeee
BeWWB
eeBWB
eeWBW
AN
24B9.
eeeee pro open shape seen 78 times, reply 3,2 played 88%
eeeeB
eBWee
BeWeB
eeeeE
AN
32B9.
eeeee pro open shape seen 78 times, reply 4,2 played 98%
eeeeB
BeWBW
eeBWe
eeeeE
AN
42B9.
eeeee pro open shape seen 78 times, reply 1,4 played 60%
eeeeW
eeWeW
eBeeB
eeeeB
AN
14B9:23B7.
eeeee pro open shape seen 78 times, reply 3,4 played 52%
eeeeW
WeWWB
eeeBe
eeeeE
AN
34B9:55B7.
eeeee pro edge shape seen 78 times, reply 4,4 played 50%
eeeBe
eWBeW
eeWee
eeeeE
EN
44B9:22B8.
eeeee pro open shape seen 78 times, reply 3,2 played 60%
eeeBB
eeWWe
eeeee
BeeeE
AN
32B9.
eeeWe pro edge shape seen 78 times, reply 4,5 played 88%
eeeee
eWWee
eeBWe
eeBeE
EN
45B9.
eeeee pro open shape seen 77 times, reply 2,4 played 76%
eeeee
eeWee
eeBWe
eeWeE
AN
24B9.
eeeee pro open shape seen 77 times, reply 4,5 played 59%
eeeee
eeWee
eeBWe
BBWeW
AN
45B9:24B8.
eeeee pro open shape seen 77 times, reply 2,3 played 53%
eeeee
eeWee
eBWeB
eBWeB
AN
23B9:12B7.
eeeee pro open shape seen 77 times, reply 3,5 played 40%
eeeee
eeWeB
eBWee
eBeeE
AN
35B8:23B8.
eeeee pro open shape seen 77 times, reply 2,4 played 88%
eeeee
eeWBe
eeBWB
eWBWE
AN
24B9.
eeeee pro open shape seen 77 times, reply 4,2 played 75%
eeeee
eeWBe
eeWBW
WeeWB
AN
42B9.
eeeee pro open shape seen 77 times, reply 4,2 played 41%
eeeee
eeWBe
eBBWe
BWWWE
AN
42B8:23B8.
eeeee pro open shape seen 77 times, reply 3,2 played 72%
eeeee
eeWBe
WWeeB
BeeeE
AN
32B9:34B7.
eeeee pro open shape seen 77 times, reply 3,4 played 50%
eeeee
eeWWe
eeeBB
eWeeE
AN
34B9:53B8.
eeeee pro open shape seen 77 times, reply 2,3 played 79%
eeeee
eeWWe
eeBWB
eBeBW
AN
23B9.
eeeee pro open shape seen 77 times, reply 2,5 played 51%
eeeee
eeWWe
eWBee
eeeeB
AN
25B9:14B7.
eeeee pro open shape seen 77 times, reply 5,2 played 94%
eeeee
eeWWB
eWeBe
eeeeB
AN
52B9.
eeeee pro open shape seen 77 times, reply 2,4 played 89%
eeeee
eeWWW
eeBBB
WeeeE
AN
24B9.
eeeee pro open shape seen 77 times, reply 3,2 played 38%
eeeee
eBWeB
eeeee
WeeeE
AN
32B8:24B7:34B7.
eeeee pro edge shape seen 77 times, reply 2,2 played 98%
eeeee
eWBBB
eeWeW
eeWeW
EN
22B9.
eeeee pro edge shape seen 77 times, reply 2,5 played 100%
eeeee
eWWee
eBBWW
eeWBE
EN
25B9.
eeeee pro open shape seen 77 times, reply 1,5 played 49%
eeeee
eWWeW
WBBee
eeeeE
AN
15B8:44B7.
eeeee pro open shape seen 77 times, reply 1,4 played 76%
eeeee
eWWWe
eeBBe
WeeeE
AN
14B9.
eeeee pro open shape seen 77 times, reply 3,4 played 67%
eeeeB
eeWWW
eBeBB
eeeeE
AN
34B9:23B7.
eeeee pro open shape seen 77 times, reply 3,2 played 36%
eeeBe
eeWee
eeeee
BBeeE
AN
32B8:43B8.
eeeee pro open shape seen 77 times, reply 4,3 played 58%
eeeBe
eeWee
WeBeW
eeeeE
AN
43B9:23B7.
eeeee pro open shape seen 77 times, reply 3,4 played 53%
eeeBe
eBWee
eWeBe
eeeeE
AN
34B9:32B7:22B7.
eeeee pro open shape seen 77 times, reply 3,2 played 98%
eeeBB
BBWWW
eWeee
eeeeE
AN
32B9.
eeeee pro edge shape seen 77 times, reply 2,2 played 88%
eeBBe
eWeee
eeWeW
eeeeE
EN
22B9.
eeeee pro edge shape seen 77 times, reply 4,2 played 58%
eeWee
eWBee
eWBee
eWeeE
EN
42B9:21B7.
eeeee pro edge shape seen 77 times, reply 4,2 played 49%
eeWee
eWBBe
eeeee
eeWeB
EN
42B8:24B8.
eeWee pro edge shape seen 77 times, reply 2,5 played 67%
eeeee
eWWBB
eBBWe
eeWeE
EN
25B9.
eeeee pro open shape seen 76 times, reply 2,3 played 38%
eeeee
eeWee
eeeee
eBBBE
AN
23B8:15B7.
eeeee pro open shape seen 76 times, reply 5,5 played 36%
eeeee
eeWee
eWeWB
eeWBE
AN
55B8:43B8:53B7.
eeeee pro open shape seen 76 times, reply 4,4 played 97%
eeeee
eeWee
eWBeB
WBWeE
AN
44B9.
eeeee pro open shape seen 76 times, reply 2,3 played 48%
eeeee
eeWee
eWBWe
eeBeB
AN
23B8:43B8.
eeeee pro open shape seen 76 times, reply 4,3 played 96%
eeeee
eeWee
eWBWB
eeBBW
AN
43B9.
eeeee pro open shape seen 76 times, reply 4,1 played 18%
eeeee
eeWeB
eeeee
BeeWE
AN
41B7.
eeeee pro open shape seen 76 times, reply 4,3 played 67%
eeeee
eeWeW
eeeBB
eeWWB
AN
43B9:34B7.
eeeee pro open shape seen 76 times, reply 3,2 played 39%
eeeee
eeWBe
eeeee
eBWeE
AN
32B8:42B7.
eeeee pro open shape seen 76 times, reply 4,4 played 67%
eeeee
eeWBe
eWeee
BBWeE
AN
44B9:14B7.
eeeee pro open shape seen 76 times, reply 4,2 played 86%
eeeee
eeWBe
eWeWB
eeeWW
AN
42B9.
eeeee pro open shape seen 76 times, reply 2,3 played 60%
eeeee
eeWBB
eeBWW
eeBWE
AN
23B9:14B7.
eeeee pro open shape seen 76 times, reply 4,2 played 48%
eeeee
eeWBW
eeWWB
eWBBE
AN
42B8:55B8.
eeeee pro open shape seen 76 times, reply 2,5 played 60%
eeeee
eeWWe
BeeBe
BeBeE
AN
25B9:34B8.
eeeee pro open shape seen 76 times, reply 2,4 played 63%
eeeee
eeWWe
WeBee
eeeeB
AN
24B9.
eeeee pro open shape seen 76 times, reply 3,2 played 68%
eeeee
eBWeB
eeWeW
eeeeW
AN
32B9:24B7.
eeeee pro open shape seen 76 times, reply 2,4 played 68%
eeeee
eBWWe
eeeee
eWeWE
AN
24B9:22B7.
eeeee pro open shape seen 76 times, reply 2,2 played 40%
eeeee
eBWWB
eeeee
eeeeE
AN
22B8:52B8.
eeeee pro open shape seen 76 times, reply 3,5 played 50%
eeeee
eBWWB
eeWBW
eeeBE
AN
35B9:55B7.
eeeee pro edge shape seen 76 times, reply 3,2 played 43%
eeeee
eWBee
eeWeB
eeeeB
EN
32B8:43B7.
eeeee pro edge shape seen 76 times, reply 3,2 played 35%
eeeee
eWBee
eWBeB
eeWBE
EN
32B8:22B8:31B7.
eeeee pro edge shape seen 76 times, reply 3,2 played 34%
eeeee
eWBeB
eeWeB
eeeeE
EN
32B8:35B8.
eeeee pro edge shape seen 76 times, reply 2,2 played 88%
eeeee
eWBBe
eeWWe
eeeeW
EN
22B9.
eeeee pro edge shape seen 76 times, reply 3,5 played 96%
eeeee
eWBWe
eBWeW
eeeeE
EN
35B9.
eeeee pro open shape seen 76 times, reply 5,4 played 31%
eeeBe
eeWWB
eeeee
BeeeW
AN
54B8:32B7.
eeeee pro edge shape seen 76 times, reply 1,2 played 98%
eeeBB
WBBeW
eWWWe
eeeeE
EN
12B9.
eeeee pro open shape seen 76 times, reply 4,4 played 71%
eeeWB
eWWBe
eeeee
eeeBE
AN
44B9.
eeeee pro corner shape seen 76 times, reply 2,4 played 47%
eWeee
eBWWe
eeBWe
eeBeE
CN
24B8:14B7:12B7.
eeeeW pro edge shape seen 76 times, reply 1,5 played 100%
eeBee
eWBWe
eBWWe
eWBWE
EN
15B9.
eeeBe pro edge shape seen 76 times, reply 5,5 played 47%
eeeee
eWeWe
eeeee
eeBeE
EN
55B8:32B7.
eeeBe pro edge shape seen 76 times, reply 4,2 played 52%
eeWee
eWBBe
eeeee
eeWeE
EN
42B9:24B7.
eeeWe pro edge shape seen 76 times, reply 3,2 played 38%
eeeee
eWBee
eeWBe
eeWBE
EN
32B8:22B8:43B7.
eeBee pro edge shape seen 76 times, reply 2,4 played 94%
eeeee
eWeee
eeBeW
eBWWE
EN
24B9.
eeeee pro open shape seen 75 times, reply 3,4 played 40%
eeeee
eeWee
eeeBe
BBBWW
AN
34B8:23B7.
eeeee pro open shape seen 75 times, reply 4,3 played 64%
eeeee
eeWee
eeeBW
eeWWB
AN
43B9.
eeeee pro open shape seen 75 times, reply 2,4 played 76%
eeeee
eeWee
eeBWW
WeeBW
AN
24B9.
eeeee pro open shape seen 75 times, reply 3,4 played 65%
eeeee
eeWee
eBeeB
eeBeB
AN
34B9:23B7.
eeeee pro open shape seen 75 times, reply 4,3 played 53%
eeeee
eeWee
eBWBe
BWBBW
AN
43B9:23B7.
eeeee pro open shape seen 75 times, reply 3,2 played 61%
eeeee
eeWBe
eeeee
BBWWE
AN
32B9:34B7.
eeeee pro open shape seen 75 times, reply 4,2 played 57%
eeeee
eeWBe
eeeWB
eWeWE
AN
42B9:32B7.
eeeee pro open shape seen 75 times, reply 3,4 played 77%
eeeee
eeWBe
eBeWe
WeeeE
AN
34B9.
eeeee pro open shape seen 75 times, reply 3,2 played 32%
eeeee
eeWBe
eBWee
eBWeE
AN
32B8:23B7.
eeeee pro open shape seen 75 times, reply 4,2 played 57%
eeeee
eeWBe
WeWBe
eeeWB
AN
42B9:32B7.
eeeee pro open shape seen 75 times, reply 4,2 played 98%
eeeee
eeWBW
eeeWB
BeWeB
AN
42B9.
eeeee pro open shape seen 75 times, reply 2,3 played 61%
eeeee
eeWWe
eBWBe
eeBWW
AN
23B9:25B7.
eeeee pro open shape seen 75 times, reply 4,4 played 38%
eeeee
eeWWe
eWBee
eeBWE
AN
44B8:23B7:25B7.
eeeee pro edge shape seen 75 times, reply 4,2 played 98%
eeeee
eWeBW
eeWWB
eeBBB
EN
42B9.
eeeee pro edge shape seen 75 times, reply 2,2 played 96%
eeeee
eWBee
eeeBe
eeWWB
EN
22B9.
eeeee pro edge shape seen 75 times, reply 2,2 played 93%
eeeee
eWBBW
eeWWB
eeWBB
EN
22B9.
eeeee pro open shape seen 75 times, reply 3,4 played 61%
eeeee
BeWeB
eeeeB
eeeeB
AN
34B9.
eeeee pro open shape seen 75 times, reply 4,3 played 98%
eeeee
BBWeW
eWBee
eWBeE
AN
43B9.
eeeee pro open shape seen 75 times, reply 2,4 played 49%
eeeee
WeWeW
eeBeW
eeeeE
AN
24B8:55B7.
eeeee pro open shape seen 75 times, reply 4,3 played 77%
eeeBe
WeWee
eeeBe
eWeeE
AN
43B9.
eeeee pro open shape seen 75 times, reply 5,4 played 60%
eeeWe
eeWee
BeBWe
eeeBE
AN
54B9:24B7.
eeeee pro edge shape seen 75 times, reply 2,4 played 70%
eeeWe
eWeWB
eeBBW
eeeeW
EN
24B9:33B7.
eeeee pro edge shape seen 75 times, reply 3,3 played 92%
eeBee
eWeee
eBWee
eeBWE
EN
33B9.
eeeee pro edge shape seen 75 times, reply 4,4 played 65%
eeBee
eWeee
eBWee
eWBWE
EN
44B9:15B7.
eeeee pro edge shape seen 75 times, reply 3,3 played 88%
eeBee
eWeBe
eeBWe
eeBWE
EN
33B9.
eeeee pro open shape seen 75 times, reply 2,2 played 44%
eeBBe
eWWWe
eeeee
WeeeE
AN
22B8:52B7:11B7.
eeeee pro edge shape seen 75 times, reply 2,4 played 100%
eeWWW
eWBBe
eeeee
eeeBE
EN
24B9.
eeeee pro open shape seen 74 times, reply 4,2 played 21%
eeeee
eeWee
eeeeB
eeWBB
AN
42B7:52B7.
eeeee pro open shape seen 74 times, reply 4,3 played 51%
eeeee
eeWee
eeeBe
BWWBW
AN
43B9.
eeeee pro open shape seen 74 times, reply 2,4 played 100%
eeeee
eeWee
eeBWe
eBWBW
AN
24B9.
eeeee pro open shape seen 74 times, reply 3,4 played 94%
eeeee
eeWee
eBeBe
eeWBE
AN
34B9.
eeeee pro open shape seen 74 times, reply 2,3 played 78%
eeeee
eeWee
eBeWe
eeWeE
AN
23B9.
eeeee pro open shape seen 74 times, reply 4,3 played 56%
eeeee
eeWee
eBWBe
BWWBW
AN
43B9:54B7.
eeeee pro open shape seen 74 times, reply 2,3 played 40%
eeeee
eeWee
eBWBe
WBWBW
AN
23B8:14B8:12B7.
eeeee pro open shape seen 74 times, reply 2,3 played 40%
eeeee
eeWeB
eBeWW
eeeeE
AN
23B8.
eeeee pro open shape seen 74 times, reply 3,4 played 28%
eeeee
eeWeB
Beeee
BeeeE
AN
34B7:44B7.
eeeee pro open shape seen 74 times, reply 4,3 played 70%
eeeee
eeWeW
BeWBB
eeeeE
AN
43B9:35B7.
eeeee pro open shape seen 74 times, reply 4,2 played 44%
eeeee
eeWBe
eeWeB
eeeBE
AN
42B8:32B7:35B7.
eeeee pro open shape seen 74 times, reply 4,2 played 35%
eeeee
eeWBe
eBWBe
eeBWW
AN
42B8:32B7.
eeeee pro open shape seen 74 times, reply 2,3 played 43%
eeeee
eeWBe
eBWWe
eeBBE
AN
23B8:54B8.
eeeee pro open shape seen 74 times, reply 5,4 played 40%
eeeee
eeWBe
eWeee
eWBBW
AN
54B8:44B7:42B7.
eeeee pro open shape seen 74 times, reply 3,2 played 70%
eeeee
eeWBB
eeeWW
eWeWB
AN
32B9.
eeeee pro open shape seen 74 times, reply 3,5 played 29%
eeeee
eeWBB
eWeWe
eeeeW
AN
35B7:41B7:32B7.
eeeee pro open shape seen 74 times, reply 5,3 played 90%
eeeee
eeWWe
eBeeB
eeWWB
AN
53B9.
eeeee pro open shape seen 74 times, reply 3,2 played 90%
eeeee
eBWBe
eeWBe
WeWBE
AN
32B9.
eeeee pro edge shape seen 74 times, reply 3,4 played 55%
eeeee
eWeee
eBeBe
eWeeE
EN
34B9:33B7:14B7.
eeeee pro edge shape seen 74 times, reply 2,5 played 93%
eeeee
eWeWe
eeWBB
eeBeE
EN
25B9.
eeeee pro edge shape seen 74 times, reply 2,2 played 33%
eeeee
eWBee
eBWee
eeeeE
EN
22B8:25B7:44B7:35B7.
eeeee pro edge shape seen 74 times, reply 1,5 played 89%
eeeee
eWBBe
eBWWe
eWBWE
EN
15B9.
eeeee pro edge shape seen 74 times, reply 2,4 played 67%
eeeee
eWWBe
eeBWe
eeBWE
EN
24B9:25B7.
eeeee pro edge shape seen 74 times, reply 3,2 played 91%
eeeeB
eWBee
eeWee
eeeeE
EN
32B9.
eeeee pro open shape seen 74 times, reply 2,3 played 68%
eeeeW
eeWee
eBeee
eeeWE
AN
23B9.
eeeee pro open shape seen 74 times, reply 3,2 played 44%
eeeBe
BeWee
eeeBe
eeeeE
AN
32B8:43B8.
eeeee pro open shape seen 74 times, reply 3,2 played 48%
eeeBe
BeWee
eBeWe
eeeeE
AN
32B8:21B7.
eeeee pro edge shape seen 74 times, reply 2,5 played 72%
eeeWe
eWeee
eBWWe
eeBeE
EN
25B9.
eeeee pro open shape seen 74 times, reply 4,2 played 78%
eeBee
eBWBe
eeWWe
eeeeE
AN
42B9.
eeeee pro edge shape seen 74 times, reply 2,2 played 93%
eeBBe
eWeee
eeWee
eeeeE
EN
22B9.
eeeeW pro open shape seen 74 times, reply 4,4 played 37%
eeeee
eeWee
eWBee
WBeeE
AN
44B8:23B8.
eeeee pro open shape seen 73 times, reply 3,5 played 69%
eeeee
eeWee
eeWBe
BBeBE
AN
35B9:43B7.
eeeee pro open shape seen 73 times, reply 5,1 played 23%
eeeee
eeWeB
eeWBe
eeeWB
AN
51B7:25B7:52B7:35B7.
eeeee pro open shape seen 73 times, reply 2,3 played 42%
eeeee
eeWeW
eBeee
eBWeE
AN
23B8:34B8.
eeeee pro open shape seen 73 times, reply 2,3 played 38%
eeeee
eeWBe
eeBWW
eeBBE
AN
23B8:42B8.
eeeee pro open shape seen 73 times, reply 3,2 played 54%
eeeee
eeWBe
eeWeB
eeeWW
AN
32B9:42B7.
eeeee pro open shape seen 73 times, reply 3,4 played 76%
eeeee
eeWBe
eBeee
eeWeW
AN
34B9.
eeeee pro open shape seen 73 times, reply 5,4 played 27%
eeeee
eeWBe
eBBWe
eeWeE
AN
54B7:25B7:23B7.
eeeee pro open shape seen 73 times, reply 3,2 played 63%
eeeee
eeWBB
eeWWB
eeWBE
AN
32B9:55B8.
eeeee pro open shape seen 73 times, reply 4,2 played 95%
eeeee
eeWBW
BeBWe
eeeeE
AN
42B9.
eeeee pro open shape seen 73 times, reply 2,3 played 71%
eeeee
eeWWe
eeBWe
eBeeE
AN
23B9.
eeeee pro open shape seen 73 times, reply 2,4 played 98%
eeeee
eeWWe
eeBWB
eBWBW
AN
24B9.
eeeee pro open shape seen 73 times, reply 3,2 played 71%
eeeee
eBWeB
eeeee
eWeeW
AN
32B9.
eeeee pro edge shape seen 73 times, reply 2,2 played 49%
eeeee
eWBee
eeeee
eeWeB
EN
22B8:24B8.
eeeee pro edge shape seen 73 times, reply 2,2 played 50%
eeeee
eWBee
eeeee
eeWeW
EN
22B9:24B7.
eeeee pro edge shape seen 73 times, reply 3,1 played 91%
eeeee
eWBBe
eWWBW
eeBWE
EN
31B9.
eeeee pro open shape seen 73 times, reply 2,3 played 68%
eeeee
BeWeW
eeBeW
eeeeE
AN
23B9:24B7.
eeeee pro open shape seen 73 times, reply 2,4 played 60%
eeeee
WeWeW
eeBeB
eeeeE
AN
24B9:43B7.
eeeee pro open shape seen 73 times, reply 1,3 played 30%
eeeeB
eeWee
eeeeW
BeWeE
AN
13B8:31B7:32B7.
eeeee pro open shape seen 73 times, reply 2,3 played 36%
eeeeB
eeWee
eBWeW
eeeeE
AN
23B8:25B7:35B7.
eeeee pro open shape seen 73 times, reply 4,2 played 39%
eeeeB
eeWeW
eeeee
BeeeE
AN
42B8:43B7.
eeeee pro open shape seen 73 times, reply 4,3 played 43%
eeeBe
eeWee
eBeee
eWBBE
AN
43B8:34B7.
eeeee pro edge shape seen 73 times, reply 2,2 played 98%
eeeBe
eWBeB
eeWeW
eeeeW
EN
22B9.
eeeee pro edge shape seen 73 times, reply 3,2 played 80%
eeeBe
eWBWe
eeWee
eeeeE
EN
32B9:53B7.
eeeee pro open shape seen 73 times, reply 4,4 played 98%
eeeWe
eWWBW
eeeeB
eeeBE
AN
44B9.
eeeee pro open shape seen 73 times, reply 5,2 played 76%
eeWBe
eeWWB
eeWBe
BeWBE
AN
52B9:51B7.
eeeee pro edge shape seen 73 times, reply 1,4 played 64%
eWeee
WBWWW
eeBBB
eBeeE
EN
14B9:24B8.
eeeeW pro open shape seen 73 times, reply 4,2 played 98%
eeeee
eeWBe
BeWee
eeeeW
AN
42B9.
eeeee pro open shape seen 72 times, reply 5,4 played 34%
eeeee
eeWee
eeeWe
eWWBW
AN
54B8:15B7:53B7.
eeeee pro open shape seen 72 times, reply 4,3 played 51%
eeeee
eeWee
eBWBW
BWBeE
AN
43B9:45B8.
eeeee pro open shape seen 72 times, reply 2,3 played 62%
eeeee
eeWee
eWBWW
eeBBE
AN
23B9:25B7.
eeeee pro open shape seen 72 times, reply 3,5 played 91%
eeeee
eeWee
eWBWW
WBeBB
AN
35B9.
eeeee pro open shape seen 72 times, reply 5,1 played 27%
eeeee
eeWeB
eeWBe
eBBWW
AN
51B7:41B7.
eeeee pro open shape seen 72 times, reply 4,2 played 26%
eeeee
eeWeB
eeWBB
eeeBW
AN
42B7:35B7:25B7.
eeeee pro open shape seen 72 times, reply 4,2 played 30%
eeeee
eeWeB
eWeeB
eeeeE
AN
42B8:52B7.
eeeee pro open shape seen 72 times, reply 2,3 played 68%
eeeee
eeWeW
eWBeW
eeBeW
AN
23B9.
eeeee pro open shape seen 72 times, reply 4,2 played 33%
eeeee
eeWBe
eeBWe
eeBeE
AN
42B8:45B7:23B7:54B7.
eeeee pro open shape seen 72 times, reply 2,4 played 81%
eeeee
eeWBe
eeBWW
WeeeE
AN
24B9.
eeeee pro open shape seen 72 times, reply 4,2 played 52%
eeeee
eeWBe
eeWBe
BWeWB
AN
42B9:32B8.
eeeee pro open shape seen 72 times, reply 5,4 played 43%
eeeee
eeWBe
eBBWe
eBWeE
AN
54B8:23B7.
eeeee pro open shape seen 72 times, reply 4,2 played 66%
eeeee
eeWBe
eWeWB
eeeWE
AN
42B9.
eeeee pro open shape seen 72 times, reply 2,3 played 51%
eeeee
eeWBW
eBWWB
eeBBE
AN
23B9:42B7.
eeeee pro open shape seen 72 times, reply 1,5 played 31%
eeeee
eeWWe
eeWBW
eeBBB
AN
15B8:25B7:53B7.
eeeee pro open shape seen 72 times, reply 3,4 played 73%
eeeee
eeWWe
BeeBe
eeeeE
AN
34B9:53B7.
eeeee pro open shape seen 72 times, reply 3,4 played 43%
eeeee
eBWWe
eeeBe
eBeeE
AN
34B8:24B8.
eeeee pro edge shape seen 72 times, reply 1,5 played 95%
eeeee
eWeee
eBWWe
eWBWE
EN
15B9.
eeeee pro edge shape seen 72 times, reply 2,5 played 77%
eeeee
eWeee
eBWWW
eeBWB
EN
25B9.
eeeee pro edge shape seen 72 times, reply 3,3 played 44%
eeeee
eWeBe
eeeee
eeBeE
EN
33B8:24B7.
eeeee pro edge shape seen 72 times, reply 2,2 played 50%
eeeee
eWBeB
eeeee
eWeWE
EN
22B9:34B8.
eeeee pro edge shape seen 72 times, reply 2,2 played 98%
eeeee
eWBBe
eeWBW
eeWWB
EN
22B9.
eeeee pro edge shape seen 72 times, reply 3,1 played 80%
eeeee
eWBBB
eWWWe
eeeeE
EN
31B9:22B7.
eeeee pro open shape seen 72 times, reply 4,3 played 43%
eeeee
eWWeB
eWBee
eeBeE
AN
43B8:55B8.
eeeee pro open shape seen 72 times, reply 4,4 played 58%
eeeee
eWWWe
eeBee
eBeWE
AN
44B9:14B7.
eeeee pro open shape seen 72 times, reply 2,3 played 52%
eeeee
BeWWW
eeBBW
eeeeB
AN
23B9:24B8.
eeeee pro open shape seen 72 times, reply 4,2 played 30%
eeeeB
eeWeW
Beeee
eeeeE
AN
42B8.
eeeee pro open shape seen 72 times, reply 4,2 played 100%
eeeeB
eeWBW
eBeWB
eeeWE
AN
42B9.
eeeee pro open shape seen 72 times, reply 3,2 played 87%
eeeeB
eBWeB
eeeee
eeeWE
AN
32B9.
eeeee pro open shape seen 72 times, reply 3,2 played 94%
eeeeB
BBWee
eWWeB
eeeeE
AN
32B9.
eeeee pro open shape seen 72 times, reply 4,4 played 100%
eeeBe
eBWee
eWBee
eeWBE
AN
44B9.
eeeee pro edge shape seen 72 times, reply 2,4 played 52%
eeBee
eWWBe
eeBWW
eeeBW
EN
24B9:42B7.
eeeee pro open shape seen 72 times, reply 2,3 played 97%
eeBBB
eeWWW
eeBee
WBBWE
AN
23B9.
eeeee pro edge shape seen 72 times, reply 2,2 played 40%
eeWBe
eWBee
eeeee
eeBeE
EN
22B8:31B8:43B7.
eeeee pro edge shape seen 72 times, reply 3,1 played 52%
eeWBe
eWBWe
eeeee
eeWeE
EN
31B9:53B8.
eeeee pro edge shape seen 72 times, reply 3,4 played 100%
eeWWW
eWBWB
eBeBe
eeeeE
EN
34B9.
eeeee pro corner shape seen 72 times, reply 4,3 played 86%
eWeee
eBWee
eeBeW
eeeeE
CN
43B9.
eeeee pro open shape seen 71 times, reply 4,4 played 32%
eeeee
eeWee
eeeee
eBBeW
AN
44B8:23B7.
eeeee pro open shape seen 71 times, reply 4,3 played 61%
eeeee
eeWee
eeWBe
WWBeB
AN
43B9.
eeeee pro open shape seen 71 times, reply 3,4 played 57%
eeeee
eeWee
eBeBB
eeeeE
AN
34B9:23B7.
eeeee pro open shape seen 71 times, reply 2,3 played 45%
eeeee
eeWee
eBWeW
WWBeE
AN
23B8:14B8.
eeeee pro open shape seen 71 times, reply 3,2 played 25%
eeeee
eeWeB
eeeWB
eBBBW
AN
32B7:43B7.
eeeee pro open shape seen 71 times, reply 2,3 played 64%
eeeee
eeWeB
eBeee
eeBeW
AN
23B9:44B7.
eeeee pro open shape seen 71 times, reply 2,3 played 28%
eeeee
eeWeW
eeeee
eBBWW
AN
23B7:15B7:42B7.
eeeee pro open shape seen 71 times, reply 3,2 played 35%
eeeee
eeWBe
eeWeB
eeeWB
AN
32B8:42B8:41B7.
eeeee pro open shape seen 71 times, reply 2,3 played 40%
eeeee
eeWBe
eBWee
eBWBE
AN
23B8:32B8.
eeeee pro open shape seen 71 times, reply 4,2 played 57%
eeeee
eeWBe
eWeee
BWeBE
AN
42B9:32B7.
eeeee pro open shape seen 71 times, reply 3,4 played 63%
eeeee
eeWBe
BeeWB
eeeeW
AN
34B9.
eeeee pro open shape seen 71 times, reply 2,3 played 40%
eeeee
eeWBe
WeBWW
eeBeE
AN
23B8:53B8:42B7.
eeeee pro open shape seen 71 times, reply 2,3 played 52%
eeeee
eeWBB
eeBWB
eeBWE
AN
23B9:14B7.
eeeee pro open shape seen 71 times, reply 2,4 played 98%
eeeee
eeWWe
eeBWe
eBWBB
AN
24B9.
eeeee pro open shape seen 71 times, reply 2,5 played 45%
eeeee
eeWWW
eBeBW
eeeBW
AN
25B8:15B8.
eeeee pro edge shape seen 71 times, reply 4,5 played 45%
eeeee
eWBee
eWBee
eBWeE
EN
45B8:22B7:32B7.
eeeee pro open shape seen 71 times, reply 5,5 played 45%
eeeee
eWWWB
eeeBe
eeBeE
AN
55B8:52B8.
eeeee pro open shape seen 71 times, reply 1,5 played 21%
eeeee
BeWeW
eeeee
eeeeW
AN
15B7:44B7.
eeeee pro edge shape seen 71 times, reply 2,1 played 39%
eeeee
WBBee
eWWee
eBWWW
EN
21B8:12B8:31B7.
eeeee pro open shape seen 71 times, reply 3,2 played 74%
eeeeB
eBWeB
eeWee
eeeeE
AN
32B9:24B7.
eeeee pro open shape seen 71 times, reply 4,1 played 19%
eeeeB
BeWee
eeeWe
eeeeE
AN
41B7.
eeeee pro open shape seen 71 times, reply 4,4 played 28%
eeeeW
eeWee
eWBee
eeeeE
AN
44B7:25B7:23B7.
eeeee pro open shape seen 71 times, reply 3,5 played 98%
eeeeW
eeWee
eWBWW
eeeBB
AN
35B9.
eeeee pro open shape seen 71 times, reply 2,4 played 47%
eeeBe
eeWee
eeBWe
WeeeE
AN
24B8:43B8.
eeeee pro open shape seen 71 times, reply 4,3 played 70%
eeeBe
eeWee
eBWBe
WWeeE
AN
43B9:45B7.
eeeee pro open shape seen 71 times, reply 4,3 played 80%
eeeBe
eeWee
eWeee
eeeBE
AN
43B9.
eeeee pro open shape seen 71 times, reply 4,3 played 80%
eeeBe
WeWee
WeeBe
eeeeE
AN
43B9.
eeeee pro open shape seen 71 times, reply 2,2 played 95%
eeeWe
eBWee
eBWeB
eeWeE
AN
22B9.
eeeee pro open shape seen 71 times, reply 2,2 played 49%
eeBee
eeWWe
eeeee
BeBeE
AN
22B8:23B7.
eeeee pro open shape seen 71 times, reply 2,2 played 38%
eeBee
eeWWe
BBeee
WWWeE
AN
22B8:12B7:23B7.
eeeee pro edge shape seen 71 times, reply 3,3 played 94%
eeBee
eWeeW
eBWee
eeeeE
EN
33B9.
eeeee pro edge shape seen 71 times, reply 4,1 played 57%
eeBWe
eWWBB
eeBWB
eeeWW
EN
41B9:52B7.
eeeee pro edge shape seen 71 times, reply 4,5 played 39%
eeWee
eWeee
eWBee
eBeeE
EN
45B8:43B7:35B7.
eeeee pro open shape seen 70 times, reply 1,3 played 38%
eeeee
eeWee
eeeee
BBWeW
AN
13B8.
eeeee pro open shape seen 70 times, reply 1,3 played 30%
eeeee
eeWee
eeeeW
eBeWE
AN
13B8:23B7.
eeeee pro open shape seen 70 times, reply 4,4 played 38%
eeeee
eeWee
eeBee
eeBWW
AN
44B8:23B8.
eeeee pro open shape seen 70 times, reply 2,4 played 95%
eeeee
eeWee
eeBWW
eWWBW
AN
24B9.
eeeee pro open shape seen 70 times, reply 4,2 played 60%
eeeee
eeWee
eeWBB
eBWBW
AN
42B9:15B7.
eeeee pro open shape seen 70 times, reply 2,3 played 38%
eeeee
eeWee
eBeeB
eeeBW
AN
23B8:44B7:34B7.
eeeee pro open shape seen 70 times, reply 2,4 played 90%
eeeee
eeWeW
eeBWe
eWBBW
AN
24B9.
eeeee pro open shape seen 70 times, reply 3,4 played 72%
eeeee
eeWBe
eBeWe
eeWeE
AN
34B9.
eeeee pro open shape seen 70 times, reply 2,3 played 51%
eeeee
eeWBe
eBWee
eeeeE
AN
23B9:35B7.
eeeee pro open shape seen 70 times, reply 4,5 played 67%
eeeee
eeWBe
eWeWB
BeeeE
AN
45B9:42B7.
eeeee pro open shape seen 70 times, reply 3,2 played 47%
eeeee
eeWBe
Beeee
WWeeE
AN
32B8:34B7.
eeeee pro open shape seen 70 times, reply 3,2 played 32%
eeeee
eeWBB
eeBWe
BeeWE
AN
32B8:24B7:35B7.
eeeee pro open shape seen 70 times, reply 3,2 played 38%
eeeee
eeWBB
eBWBW
eeeWE
AN
32B8:35B8:55B7.
eeeee pro open shape seen 70 times, reply 3,2 played 34%
eeeee
eeWBB
eBWBW
eeBWW
AN
32B8:15B7.
eeeee pro open shape seen 70 times, reply 2,3 played 68%
eeeee
eeWWe
eWBWB
eWBBE
AN
23B9:55B7.
eeeee pro open shape seen 70 times, reply 2,2 played 31%
eeeee
eBWeW
eWeee
WeeeE
AN
22B8:32B7:13B7.
eeeee pro open shape seen 70 times, reply 3,2 played 82%
eeeee
eBWBe
eeWBe
eeWBE
AN
32B9.
eeeee pro edge shape seen 70 times, reply 3,1 played 45%
eeeee
eWBee
eWeBe
eeeeB
EN
31B8:22B8:32B7.
eeeee pro edge shape seen 70 times, reply 5,4 played 45%
eeeee
eWBee
eWWBe
eeBWW
EN
54B8:43B7:32B7.
eeeee pro open shape seen 70 times, reply 4,2 played 98%
eeeeB
eBWBW
WeeWe
eeWeE
AN
42B9.
eeeee pro open shape seen 70 times, reply 3,2 played 67%
eeeeW
BBWee
WWeee
eeeeE
AN
32B9:34B7.
eeeee pro open shape seen 70 times, reply 3,2 played 44%
eeeBe
eeWee
eeeWe
BBeeE
AN
32B8:13B7.
eeeee pro open shape seen 70 times, reply 4,3 played 74%
eeeBe
eeWee
eWeBe
BWeeE
AN
43B9.
eeeee pro open shape seen 70 times, reply 5,4 played 97%
eeeWe
eeWee
eeBWe
BeeBW
AN
54B9.
eeeee pro edge shape seen 70 times, reply 2,2 played 41%
eeBWe
eWWBe
eeBee
eeeeB
EN
22B8.
eeeee pro edge shape seen 70 times, reply 3,2 played 88%
eWeee
WBBee
eWBBe
eWeeE
EN
32B9.
eeeee pro corner shape seen 70 times, reply 1,4 played 94%
eWeeW
eeWWB
eWBBW
eBeeE
CN
14B9.
eeeee pro corner shape seen 70 times, reply 2,1 played 91%
eWBee
eWBee
eWWBe
eWBBE
CN
21B9.
eeeBe pro edge shape seen 70 times, reply 3,4 played 55%
eeeee
eWeee
eBeee
eWBBE
EN
34B9:33B8.
eeBee pro edge shape seen 70 times, reply 4,2 played 84%
eeeee
eWeee
eeeBe
eeWBW
EN
42B9.
eWWBB pro edge shape seen 70 times, reply 1,4 played 91%
eBBWe
WeBWe
eBBWe
eWWBW
EN
14B9.
eeeee pro open shape seen 69 times, reply 2,4 played 66%
eeeee
eeWee
eeeee
WeBeW
AN
24B9:23B7.
eeeee pro open shape seen 69 times, reply 2,3 played 71%
eeeee
eeWee
eeeeW
eeBWE
AN
23B9.
eeeee pro open shape seen 69 times, reply 4,3 played 34%
eeeee
eeWee
eeeBe
WeWeE
AN
43B8.
eeeee pro open shape seen 69 times, reply 2,3 played 72%
eeeee
eeWee
eBeWe
eeBBW
AN
23B9.
eeeee pro open shape seen 69 times, reply 2,3 played 65%
eeeee
eeWee
eBWeW
eBBeE
AN
23B9.
eeeee pro open shape seen 69 times, reply 2,5 played 75%
eeeee
eeWee
eBWBB
WeBWE
AN
25B9:23B7.
eeeee pro open shape seen 69 times, reply 4,2 played 28%
eeeee
eeWee
eWeBB
eeeeW
AN
42B7:52B7:35B7.
eeeee pro open shape seen 69 times, reply 4,4 played 92%
eeeee
eeWee
eWBeB
eWBWB
AN
44B9.
eeeee pro open shape seen 69 times, reply 3,5 played 88%
eeeee
eeWee
eWBWe
eeeeW
AN
35B9.
eeeee pro open shape seen 69 times, reply 2,3 played 65%
eeeee
eeWeB
eBWee
eBWeW
AN
23B9.
eeeee pro open shape seen 69 times, reply 3,4 played 44%
eeeee
eeWeB
Beeee
eeeBE
AN
34B8.
eeeee pro open shape seen 69 times, reply 4,2 played 57%
eeeee
eeWBe
eeeWB
BeWeW
AN
42B9:45B7.
eeeee pro open shape seen 69 times, reply 2,3 played 47%
eeeee
eeWBe
eeBWB
eBeWW
AN
23B8:42B8.
eeeee pro open shape seen 69 times, reply 3,4 played 40%
eeeee
eeWBe
eBeeB
eeeWB
AN
34B8:23B8.
eeeee pro open shape seen 69 times, reply 4,2 played 76%
eeeee
eeWBe
WeWee
eeeeB
AN
42B9.
eeeee pro open shape seen 69 times, reply 3,2 played 28%
eeeee
eeWBB
eeWWW
eeeBW
AN
32B7:41B7:51B7.
eeeee pro open shape seen 69 times, reply 4,2 played 84%
eeeee
eeWBW
eeeWB
WeeWB
AN
42B9.
eeeee pro open shape seen 69 times, reply 2,5 played 60%
eeeee
eeWWB
eeWBB
eeBWE
AN
25B9:52B7.
eeeee pro open shape seen 69 times, reply 3,2 played 27%
eeeee
eBWeB
eWeee
eeeWE
AN
32B7:22B7:34B7.
eeeee pro open shape seen 69 times, reply 2,2 played 47%
eeeee
eBWeB
WBWee
BWeeE
AN
22B8:12B7.
eeeee pro open shape seen 69 times, reply 1,3 played 53%
eeeee
eWWeW
BBBee
eeeeE
AN
13B9:44B8.
eeeee pro open shape seen 69 times, reply 3,4 played 27%
eeeee
BeWeB
eeeee
eeeWE
AN
34B7.
eeeee pro open shape seen 69 times, reply 3,4 played 44%
eeeee
BeWeW
eeeBB
eeeeE
AN
34B8:43B8.
eeeee pro open shape seen 69 times, reply 4,2 played 100%
eeeee
BeWBW
eeeWB
eeeeB
AN
42B9.
eeeee pro open shape seen 69 times, reply 4,2 played 86%
eeeee
BeWBW
eeeWB
eeeeW
AN
42B9.
eeeee pro open shape seen 69 times, reply 4,1 played 52%
eeeeB
eeWeW
eBeee
eeeeW
AN
41B9.
eeeee pro open shape seen 69 times, reply 3,4 played 44%
eeeeW
eeWee
BeeeB
eeeeE
AN
34B8.
eeeee pro open shape seen 69 times, reply 5,5 played 39%
eeeeW
eeWBW
eBWWB
eeBBE
AN
55B8:23B8.
eeeee pro open shape seen 69 times, reply 3,4 played 36%
eeeeW
eBWBW
eeeWB
eeeeB
AN
34B8:24B8:42B7.
eeeee pro open shape seen 69 times, reply 4,4 played 68%
eeeBe
eeWee
WeBee
eeWBE
AN
44B9:43B7.
eeeee pro open shape seen 69 times, reply 3,2 played 78%
eeeBe
BeWee
eeeee
WeWeE
AN
32B9.
eeeee pro open shape seen 69 times, reply 4,3 played 85%
eeeBe
WeWee
eeWBe
eeeeE
AN
43B9.
eeeee pro open shape seen 69 times, reply 4,4 played 100%
eeeWe
eeWBW
eBeeB
WBeBE
AN
44B9.
eeeee pro open shape seen 69 times, reply 3,4 played 78%
eeeWe
WeWee
BBeBe
eeeeE
AN
34B9.
eeeee pro edge shape seen 69 times, reply 5,5 played 46%
eeeWW
eWWBB
eeBee
eeeeE
EN
55B8:24B8.
eeeee pro edge shape seen 69 times, reply 3,4 played 89%
eeWee
eWBWe
eeeBe
eeeBE
EN
34B9.
eeeee pro edge shape seen 69 times, reply 3,4 played 98%
eeWee
eWBWe
eBeeW
eeBeE
EN
34B9.
eeeee pro open shape seen 69 times, reply 1,4 played 53%
eeWeW
eWWee
eBWBe
eeBeE
AN
14B9:25B8.
eeeee pro open shape seen 69 times, reply 4,3 played 100%
eeWBe
WeWee
eeeBe
eBeeE
AN
43B9.
eeeee pro edge shape seen 69 times, reply 3,3 played 88%
eBeWe
eWeee
eeeee
eeBeE
EN
33B9.
eeeee pro edge shape seen 69 times, reply 3,4 played 100%
eBWee
eWBWW
eeeBe
eeeBE
EN
34B9.
eeBBe pro edge shape seen 69 times, reply 3,3 played 94%
eeWWB
eWeBW
eeeBe
eeBWW
EN
33B9.
eeWee pro edge shape seen 69 times, reply 2,4 played 57%
eeeee
eWBee
eeeBe
eeWBE
EN
24B9:22B8.
eeeee pro open shape seen 68 times, reply 4,4 played 48%
eeeee
eeWee
eeeee
eeWBW
AN
44B8.
eeeee pro open shape seen 68 times, reply 2,4 played 77%
eeeee
eeWee
eeBee
eeWBB
AN
24B9.
eeeee pro open shape seen 68 times, reply 4,4 played 54%
eeeee
eeWee
eeBee
eBWBB
AN
44B9:24B7:23B7.
eeeee pro open shape seen 68 times, reply 2,4 played 85%
eeeee
eeWee
eeBWe
eBWWW
AN
24B9.
eeeee pro open shape seen 68 times, reply 4,3 played 69%
eeeee
eeWee
eWBeW
BeBeE
AN
43B9:23B7.
eeeee pro open shape seen 68 times, reply 3,4 played 23%
eeeee
eeWee
BeeeW
eeeBE
AN
34B7:44B7.
eeeee pro open shape seen 68 times, reply 2,3 played 48%
eeeee
eeWBe
eeBWW
eeBeB
AN
23B8:42B8.
eeeee pro open shape seen 68 times, reply 4,2 played 63%
eeeee
eeWBe
eeWBW
eWeWB
AN
42B9:53B7.
eeeee pro open shape seen 68 times, reply 4,2 played 50%
eeeee
eeWBe
eBeWe
eeeWE
AN
42B9:34B7:23B7.
eeeee pro open shape seen 68 times, reply 2,5 played 42%
eeeee
eeWBe
eBBWB
eeWWW
AN
25B8:23B7:42B7.
eeeee pro open shape seen 68 times, reply 4,2 played 42%
eeeee
eeWBe
WeeWB
eeeeW
AN
42B8:34B7.
eeeee pro open shape seen 68 times, reply 3,2 played 38%
eeeee
eeWBB
eWeWB
eeeWB
AN
32B8:41B8.
eeeee pro open shape seen 68 times, reply 2,4 played 91%
eeeee
eeWBB
BeBWe
eBWWE
AN
24B9.
eeeee pro open shape seen 68 times, reply 4,2 played 95%
eeeee
eeWBW
eeeWB
BeeWB
AN
42B9.
eeeee pro open shape seen 68 times, reply 1,4 played 36%
eeeee
eeWWe
eBWBB
eWBeE
AN
14B8:15B8:23B7.
eeeee pro open shape seen 68 times, reply 3,2 played 47%
eeeee
eBWeB
WeWee
eeeeW
AN
32B8:24B7:13B7.
eeeee pro open shape seen 68 times, reply 2,2 played 35%
eeeee
eBWeW
eWBee
eWeeE
AN
22B8:13B8:43B7.
eeeee pro open shape seen 68 times, reply 2,4 played 57%
eeeee
eBWWe
eeeeB
eeeWE
AN
24B9:22B7.
eeeee pro edge shape seen 68 times, reply 3,3 played 80%
eeeee
eWeBe
eBWee
eWBBE
EN
33B9:44B7.
eeeee pro edge shape seen 68 times, reply 2,4 played 51%
eeeee
eWeWe
eeWBW
eeBBB
EN
24B9:25B8.
eeeee pro edge shape seen 68 times, reply 2,2 played 98%
eeeee
eWBBe
eeWeB
eeeWW
EN
22B9.
eeeee pro edge shape seen 68 times, reply 4,3 played 39%
eeeee
eWWee
eBBBe
eWBeE
EN
43B8:14B8.
eeeee pro open shape seen 68 times, reply 3,4 played 52%
eeeeB
eeWBW
eBeeW
eeeWE
AN
34B9:32B8.
eeeee pro open shape seen 68 times, reply 3,2 played 41%
eeeBe
eeWee
eeeee
BeWeW
AN
32B8:21B7.
eeeee pro open shape seen 68 times, reply 4,3 played 54%
eeeBe
eeWee
BeeBe
eWeeE
AN
43B9.
eeeee pro open shape seen 68 times, reply 5,2 played 48%
eeeBe
eeWWB
eWeee
eeeeE
AN
52B8:54B8.
eeeee pro edge shape seen 68 times, reply 3,5 played 35%
eeeBe
eWeee
eeeBe
eeeeB
EN
35B8:31B7:25B7.
eeeee pro open shape seen 68 times, reply 4,2 played 60%
eeBee
eeWWe
eWWBe
WBBBE
AN
42B9:14B7.
eeeee pro edge shape seen 68 times, reply 2,5 played 76%
eeBee
eWeee
eBWee
eeeWE
EN
25B9.
eeeee pro open shape seen 68 times, reply 4,3 played 91%
eeWBe
WeWee
eBeBe
eeeeE
AN
43B9.
eeeee pro corner shape seen 68 times, reply 3,2 played 51%
eWeee
eBWee
eeBWe
eeBWE
CN
32B9:24B7:43B7.
eeeee pro corner shape seen 68 times, reply 2,1 played 77%
WBeee
eWBBe
eWWBe
eeeeE
CN
21B9.
eeBBW pro edge shape seen 68 times, reply 2,5 played 79%
eeBWW
eWBWe
eBWWe
eeBWE
EN
25B9:22B7.
eeWee pro edge shape seen 68 times, reply 2,4 played 44%
eeeee
eWBeB
eeeee
eeWeW
EN
24B8:22B7.
eeeee pro open shape seen 67 times, reply 2,4 played 38%
eeeee
eeWee
eeeeB
eWBBW
AN
24B8:44B8.
eeeee pro open shape seen 67 times, reply 2,4 played 20%
eeeee
eeWee
eeeeW
WeeBE
AN
24B7:35B7.
eeeee pro open shape seen 67 times, reply 2,3 played 95%
eeeee
eeWee
eBWBe
eBWBE
AN
23B9.
eeeee pro open shape seen 67 times, reply 2,4 played 74%
eeeee
eeWeB
eeBWB
eWBBW
AN
24B9:43B7.
eeeee pro open shape seen 67 times, reply 5,1 played 23%
eeeee
eeWeB
Beeee
eeWeW
AN
51B7:44B7:41B7.
eeeee pro open shape seen 67 times, reply 2,4 played 40%
eeeee
eeWeW
eeBWW
eeeBW
AN
24B8:23B8.
eeeee pro open shape seen 67 times, reply 3,5 played 41%
eeeee
eeWeW
eeWBe
eeeeE
AN
35B8:54B7:43B7.
eeeee pro open shape seen 67 times, reply 2,3 played 61%
eeeee
eeWeW
eBeee
eeeWW
AN
23B9.
eeeee pro open shape seen 67 times, reply 3,5 played 98%
eeeee
eeWeW
eWBWe
eeeBB
AN
35B9.
eeeee pro open shape seen 67 times, reply 4,2 played 55%
eeeee
eeWBe
eeeeB
eWBBW
AN
42B9:24B7.
eeeee pro open shape seen 67 times, reply 2,4 played 68%
eeeee
eeWBe
eeBWB
BBWWE
AN
24B9:55B7.
eeeee pro open shape seen 67 times, reply 4,2 played 61%
eeeee
eeWBe
eeWee
eBWeB
AN
42B9:32B7.
eeeee pro open shape seen 67 times, reply 4,1 played 25%
eeeee
eeWBB
BeWeW
eeeeW
AN
41B7:32B7.
eeeee pro open shape seen 67 times, reply 2,4 played 67%
eeeee
eeWWe
eeBBe
WeeeE
AN
24B9.
eeeee pro open shape seen 67 times, reply 3,4 played 55%
eeeee
eeWWe
eBeBW
BeeBE
AN
34B9:25B7:23B7.
eeeee pro open shape seen 67 times, reply 5,1 played 47%
eeeee
eeWWB
eeeeB
eBWWB
AN
51B8:52B8.
eeeee pro open shape seen 67 times, reply 3,4 played 38%
eeeee
eBWeB
eWeeB
eeeeB
AN
34B8:22B8.
eeeee pro open shape seen 67 times, reply 3,2 played 91%
eeeee
eBWeB
Beeee
WWeeE
AN
32B9.
eeeee pro edge shape seen 67 times, reply 2,2 played 92%
eeeee
eWBBB
eWWWB
eBBBW
EN
22B9.
eeeee pro edge shape seen 67 times, reply 2,2 played 65%
eeeee
eWWBe
eBBWe
eeeeE
EN
22B9:42B7.
eeeee pro open shape seen 67 times, reply 1,1 played 64%
eeeee
BeWeW
eBWee
eeeeE
AN
11B9:35B7.
eeeee pro open shape seen 67 times, reply 3,2 played 52%
eeeee
BeWBB
eeWeW
eeeeE
AN
32B9:44B8.
eeeee pro open shape seen 67 times, reply 3,2 played 79%
eeeee
BeWBB
BeeWW
eeeeE
AN
32B9.
eeeee pro open shape seen 67 times, reply 3,5 played 98%
eeeeB
eeWee
eWBWe
eBeeE
AN
35B9.
eeeee pro open shape seen 67 times, reply 3,4 played 59%
eeeeB
eeWBW
eBeee
eeeWE
AN
34B9:44B7.
eeeee pro open shape seen 67 times, reply 3,4 played 80%
eeeeW
eeWWB
BeeBB
eeeeE
AN
34B9.
eeeee pro open shape seen 67 times, reply 2,4 played 79%
eeeeW
eWWee
eeBeB
eeeeE
AN
24B9.
eeeee pro open shape seen 67 times, reply 2,2 played 28%
eeeBe
eeWee
eBWBB
eeBWW
AN
22B7:43B7.
eeeee pro open shape seen 67 times, reply 4,4 played 73%
eeeBe
eeWee
eWBee
eWWBE
AN
44B9.
eeeee pro open shape seen 67 times, reply 3,2 played 97%
eeeBe
BBWee
WWeWe
eeeeE
AN
32B9.
eeeee pro open shape seen 67 times, reply 4,3 played 97%
eeeBB
eWWeW
eeBee
eeeeW
AN
43B9.
eeeee pro open shape seen 67 times, reply 4,4 played 98%
eeeWe
WWWBW
BBBeB
eeeeE
AN
44B9.
eeeee pro open shape seen 67 times, reply 2,2 played 56%
eeBee
eBWeW
BWWee
eeeeE
AN
22B9:12B8.
eeeee pro edge shape seen 67 times, reply 2,5 played 74%
eeBee
eWeee
eBWWe
eeBWE
EN
25B9.
eeeee pro edge shape seen 67 times, reply 2,2 played 77%
eeBee
eWeeW
eeWee
eeeeE
EN
22B9.
eeeee pro edge shape seen 67 times, reply 2,2 played 62%
eeBWW
eWWBe
eeBee
eeeBE
EN
22B9:31B7.
eeeee pro edge shape seen 67 times, reply 3,4 played 47%
eeWee
eWBee
eeeee
eeeWE
EN
34B8:42B7.
eeeee pro edge shape seen 67 times, reply 3,4 played 89%
eeWee
eWBWe
eBeBW
eeBeE
EN
34B9.
eeeee pro edge shape seen 67 times, reply 4,3 played 98%
eeWBe
eWBee
eeWBe
eeeBE
EN
43B9.
eeeee pro edge shape seen 67 times, reply 3,4 played 100%
eBWee
eWBWe
eeeeW
eeBeE
EN
34B9.
eeeeB pro open shape seen 67 times, reply 2,2 played 22%
eeeee
eeWee
Beeee
eeWeE
AN
22B7:44B7.
eeeee pro open shape seen 66 times, reply 2,4 played 84%
eeeee
eeWee
eeBWW
eWBBB
AN
24B9.
eeeee pro open shape seen 66 times, reply 1,5 played 40%
eeeee
eeWee
eBWBB
eWBWW
AN
15B8:23B8:14B7.
eeeee pro open shape seen 66 times, reply 4,4 played 19%
eeeee
eeWee
eWeeW
eeeBE
AN
44B7:35B7:25B7.
eeeee pro open shape seen 66 times, reply 2,3 played 93%
eeeee
eeWee
WeBWW
eeBeE
AN
23B9.
eeeee pro open shape seen 66 times, reply 2,3 played 66%
eeeee
eeWeW
eeBee
eeWBE
AN
23B9:43B7.
eeeee pro open shape seen 66 times, reply 2,3 played 68%
eeeee
eeWeW
eBeee
eeBeW
AN
23B9.
eeeee pro open shape seen 66 times, reply 2,3 played 48%
eeeee
eeWeW
eBWee
eeBeE
AN
23B8:45B7.
eeeee pro open shape seen 66 times, reply 4,2 played 43%
eeeee
eeWBe
eeeee
BeWBE
AN
42B8:32B7.
eeeee pro open shape seen 66 times, reply 3,2 played 65%
eeeee
eeWBe
eeeee
WeWWE
AN
32B9:42B7.
eeeee pro open shape seen 66 times, reply 4,4 played 40%
eeeee
eeWBe
eeeeW
eWBBB
AN
44B8:53B7:24B7.
eeeee pro open shape seen 66 times, reply 2,4 played 95%
eeeee
eeWBe
eeBWe
WWBWE
AN
24B9.
eeeee pro open shape seen 66 times, reply 3,4 played 80%
eeeee
eeWBe
eBeWB
eeWeE
AN
34B9:42B7.
eeeee pro open shape seen 66 times, reply 3,2 played 72%
eeeee
eeWBe
WeWBe
eeBWW
AN
32B9:42B7.
eeeee pro open shape seen 66 times, reply 3,2 played 45%
eeeee
eeWBB
eeWBW
eBBWW
AN
32B8.
eeeee pro open shape seen 66 times, reply 3,2 played 37%
eeeee
eeWBB
eeWWW
eeeeW
AN
32B8:41B7:52B7.
eeeee pro open shape seen 66 times, reply 3,2 played 53%
eeeee
eeWBB
eBBWW
eBWeE
AN
32B9:23B7.
eeeee pro open shape seen 66 times, reply 2,4 played 86%
eeeee
eeWBB
BeBWW
eBWWE
AN
24B9.
eeeee pro open shape seen 66 times, reply 4,2 played 71%
eeeee
eeWBW
eeWWB
eBBBW
AN
42B9.
eeeee pro open shape seen 66 times, reply 3,5 played 53%
eeeee
eeWWe
eWBBe
eeeWB
AN
35B9:53B7.
eeeee pro open shape seen 66 times, reply 4,5 played 81%
eeeee
eeWWW
BBWBB
eWBeE
AN
45B9.
eeeee pro open shape seen 66 times, reply 3,2 played 60%
eeeee
eBWeB
eeWeB
eeeeB
AN
32B9.
eeeee pro open shape seen 66 times, reply 2,2 played 22%
eeeee
eBWeB
eWeee
eeeeW
AN
22B7:13B7:32B7:14B7.
eeeee pro open shape seen 66 times, reply 3,2 played 72%
eeeee
eBWeW
eeeee
eWeeW
AN
32B9.
eeeee pro open shape seen 66 times, reply 3,2 played 98%
eeeee
eBWBB
BWeWW
eeeeE
AN
32B9.
eeeee pro edge shape seen 66 times, reply 1,4 played 54%
eeeee
eWeee
eBeBe
eWBeE
EN
14B9:33B7.
eeeee pro edge shape seen 66 times, reply 4,4 played 75%
eeeee
eWeee
eBWee
eWBeW
EN
44B9:15B7.
eeeee pro edge shape seen 66 times, reply 3,3 played 53%
eeeee
eWeeB
eBWWB
eWBBW
EN
33B9:15B7:14B7.
eeeee pro edge shape seen 66 times, reply 2,5 played 42%
eeeee
eWeWe
eBWee
eeBWE
EN
25B8:15B7:54B7.
eeeee pro edge shape seen 66 times, reply 2,2 played 77%
eeeee
eWBee
eBWWe
eeBeE
EN
22B9:25B7.
eeeee pro edge shape seen 66 times, reply 3,2 played 48%
eeeee
eWBee
eWBee
eeWeE
EN
32B8:45B8.
eeeee pro edge shape seen 66 times, reply 2,2 played 98%
eeeee
eWBBe
eeWee
eeeWW
EN
22B9.
eeeee pro open shape seen 66 times, reply 3,5 played 37%
eeeee
BBWeW
WWBee
eeeeE
AN
35B8:32B8:43B7.
eeeee pro open shape seen 66 times, reply 2,3 played 53%
eeeeB
eeWee
eBWee
eBWeE
AN
23B9.
eeeee pro open shape seen 66 times, reply 3,4 played 36%
eeeeW
eeWee
eeeBe
WeeeE
AN
34B8:43B7:24B7.
eeeee pro open shape seen 66 times, reply 4,2 played 42%
eeeeW
eeWBW
BeeeB
eeeeE
AN
42B8:34B8:44B7.
eeeee pro open shape seen 66 times, reply 3,4 played 92%
eeeeW
eBWee
eWeBe
eeeeE
AN
34B9.
eeeee pro open shape seen 66 times, reply 4,3 played 77%
eeeBe
eeWee
eeeBe
WeeeB
AN
43B9.
eeeee pro open shape seen 66 times, reply 3,2 played 93%
eeeBe
eBWee
eeWeB
eeeeE
AN
32B9.
eeeee pro open shape seen 66 times, reply 4,1 played 74%
eeeBW
eWWBW
eeBWe
eeeeE
AN
41B9.
eeeee pro open shape seen 66 times, reply 3,4 played 50%
eeeWe
eeWBB
eeeee
WeeeE
AN
34B9:52B7.
eeeee pro open shape seen 66 times, reply 3,4 played 57%
eeeWe
eBWBe
eeeee
BeeeE
AN
34B9:32B8.
eeeee pro open shape seen 66 times, reply 2,2 played 100%
eeBee
eWWeB
eeeWW
eeeeW
AN
22B9.
eeeee pro edge shape seen 66 times, reply 2,2 played 89%
eeBeB
eWeee
eeWeW
eeeeE
EN
22B9.
eeeee pro edge shape seen 66 times, reply 2,5 played 62%
eeBWe
eWWBe
eWBee
eeeBE
EN
25B9:52B7.
eeeee pro edge shape seen 66 times, reply 2,2 played 51%
eeWee
eWBBe
eeWee
eeeWE
EN
22B9:42B8.
eeeee pro edge shape seen 66 times, reply 2,4 played 89%
eeWeW
eWeee
eeBee
eeeBE
EN
24B9.
eeeee pro open shape seen 66 times, reply 3,4 played 84%
eeWBB
BeWBW
eeeeW
eeeWE
AN
34B9.
eeeee pro edge shape seen 66 times, reply 2,5 played 78%
eWeee
WBWee
eBWee
eeBWE
EN
25B9:15B7.
eeeee pro edge shape seen 66 times, reply 2,4 played 72%
eWeee
WBWWB
eeBBW
eBeeB
EN
24B9:14B7.
eeeee pro corner shape seen 66 times, reply 1,4 played 98%
Weeee
BWWWW
eBBBB
eeeeE
CN
14B9.
eeeBB pro edge shape seen 66 times, reply 2,2 played 74%
eeBeW
eWeWe
eeeee
eeWeE
EN
22B9:33B7.
eeeee pro open shape seen 65 times, reply 5,2 played 72%
eeeee
eeWee
eeeBB
eeWeW
AN
52B9.
eeeee pro open shape seen 65 times, reply 2,4 played 47%
eeeee
eeWee
eeBeW
eeWeE
AN
24B8:44B8.
eeeee pro open shape seen 65 times, reply 4,3 played 56%
eeeee
eeWee
eWBeB
WeeeE
AN
43B9:23B7.
eeeee pro open shape seen 65 times, reply 5,1 played 16%
eeeee
eeWeB
eeeee
eBeWE
AN
51B7:23B7.
eeeee pro open shape seen 65 times, reply 2,3 played 72%
eeeee
eeWeB
eBWBe
eeBWE
AN
23B9:25B7.
eeeee pro open shape seen 65 times, reply 3,4 played 52%
eeeee
eeWeB
WeeeB
eeeeE
AN
34B9.
eeeee pro open shape seen 65 times, reply 2,4 played 35%
eeeee
eeWBe
eeBWe
eWeWE
AN
24B8:42B7:23B7.
eeeee pro open shape seen 65 times, reply 4,2 played 50%
eeeee
eeWBe
eWeee
eeWBE
AN
42B9:44B7.
eeeee pro open shape seen 65 times, reply 4,4 played 69%
eeeee
eeWBe
eWeee
BeeeE
AN
44B9.
eeeee pro open shape seen 65 times, reply 2,3 played 87%
eeeee
eeWBe
WBWee
eBeeE
AN
23B9.
eeeee pro open shape seen 65 times, reply 5,3 played 61%
eeeee
eeWWe
eeWBe
eWBBE
AN
53B9.
eeeee pro open shape seen 65 times, reply 2,3 played 66%
eeeee
eeWWe
eBWBe
eBBWW
AN
23B9.
eeeee pro open shape seen 65 times, reply 2,3 played 49%
eeeee
eeWWe
eWBee
WBBeE
AN
23B8:14B8.
eeeee pro open shape seen 65 times, reply 5,2 played 98%
eeeee
eeWWB
eWeBe
eeeBE
AN
52B9.
eeeee pro open shape seen 65 times, reply 2,5 played 64%
eeeee
eeWWW
eBeBW
eeeBB
AN
25B9:15B7.
eeeee pro open shape seen 65 times, reply 3,2 played 70%
eeeee
eBWeB
eeeWe
eeeeE
AN
32B9:24B7.
eeeee pro open shape seen 65 times, reply 2,2 played 52%
eeeee
eBWBe
eBWeW
BWeWE
AN
22B9:32B8.
eeeee pro open shape seen 65 times, reply 1,4 played 100%
eeeee
eBWWe
eWBee
eBWWE
AN
14B9.
eeeee pro edge shape seen 65 times, reply 3,3 played 84%
eeeee
eWeee
eBWee
eeBWW
EN
33B9.
eeeee pro edge shape seen 65 times, reply 2,2 played 95%
eeeee
eWBBB
eeWWB
eeeeE
EN
22B9.
eeeee pro edge shape seen 65 times, reply 2,4 played 73%
eeeee
eWWWe
eeBWe
eeBeE
EN
24B9.
eeeee pro edge shape seen 65 times, reply 2,2 played 64%
eeeeB
eWBee
eeeeB
eeWeE
EN
22B9.
eeeee pro edge shape seen 65 times, reply 3,2 played 64%
eeeeB
eWBee
eeWeB
eeeeE
EN
32B9.
eeeee pro open shape seen 65 times, reply 3,4 played 53%
eeeeB
WWWee
BBeee
eeeeE
AN
34B9:44B7.
eeeee pro open shape seen 65 times, reply 3,2 played 70%
eeeBe
eBWee
eeeee
WeWeE
AN
32B9.
eeeee pro open shape seen 65 times, reply 4,3 played 63%
eeeBe
eWWee
BeeBe
eWeeE
AN
43B9.
eeeee pro open shape seen 65 times, reply 5,5 played 47%
eeeWe
eWWWB
eBWBe
eeBeE
AN
55B8.
eeeee pro open shape seen 65 times, reply 1,2 played 76%
eeBee
eBWeB
eWWee
eeeeB
AN
12B9:22B7.
eeeee pro edge shape seen 65 times, reply 4,3 played 100%
eeBee
eWWee
eBWBe
eWBBE
EN
43B9.
eeeee pro edge shape seen 65 times, reply 4,2 played 96%
eeBee
eWWeW
eeBWe
eeeeE
EN
42B9.
eeeee pro open shape seen 65 times, reply 4,2 played 100%
eeBee
WeWBW
BWWBW
BeBWE
AN
42B9.
eeeee pro edge shape seen 65 times, reply 5,2 played 47%
eeBWe
eWWBe
eWBee
eWBeE
EN
52B8:53B8.
eeeee pro edge shape seen 65 times, reply 2,4 played 100%
eeWWW
eWBBW
eeeeB
eeeBE
EN
24B9.
eeeBe pro edge shape seen 65 times, reply 2,4 played 100%
eWBBW
eWWWB
eeBBe
eeeWE
EN
24B9.
eeeee pro open shape seen 64 times, reply 3,4 played 23%
eeeee
eeWee
eeeeB
WeBeE
AN
34B7:24B7.
eeeee pro open shape seen 64 times, reply 4,3 played 48%
eeeee
eeWee
eeeBe
eWWWB
AN
43B8.
eeeee pro open shape seen 64 times, reply 2,4 played 76%
eeeee
eeWee
eeeWW
eeWBB
AN
24B9.
eeeee pro open shape seen 64 times, reply 2,3 played 70%
eeeee
eeWee
eeBWW
WeBBB
AN
23B9:14B7.
eeeee pro open shape seen 64 times, reply 2,5 played 39%
eeeee
eeWee
eBeBe
eeeBW
AN
25B8:43B7.
eeeee pro open shape seen 64 times, reply 2,3 played 26%
eeeee
eeWee
eBeWB
eeeWB
AN
23B7:22B7:12B7.
eeeee pro open shape seen 64 times, reply 2,3 played 64%
eeeee
eeWee
eBWeB
eBWeW
AN
23B9.
eeeee pro open shape seen 64 times, reply 3,5 played 73%
eeeee
eeWee
eBWBe
eeeeE
AN
35B9.
eeeee pro open shape seen 64 times, reply 4,3 played 79%
eeeee
eeWee
eBWBe
eeWBE
AN
43B9.
eeeee pro open shape seen 64 times, reply 4,3 played 25%
eeeee
eeWeB
eeeee
WeeBE
AN
43B7:24B7.
eeeee pro open shape seen 64 times, reply 2,3 played 35%
eeeee
eeWeB
eeBWW
eeeeE
AN
23B8:24B8.
eeeee pro open shape seen 64 times, reply 3,4 played 48%
eeeee
eeWeB
eBeeB
eeeWW
AN
34B8:23B7.
eeeee pro open shape seen 64 times, reply 5,4 played 78%
eeeee
eeWBe
eeeWe
eWWBB
AN
54B9.
eeeee pro open shape seen 64 times, reply 2,4 played 59%
eeeee
eeWBe
eeBWW
BeeBW
AN
24B9:32B7.
eeeee pro open shape seen 64 times, reply 2,4 played 75%
eeeee
eeWBe
BeBWe
eBWWE
AN
24B9.
eeeee pro open shape seen 64 times, reply 2,3 played 31%
eeeee
eeWBB
eeBWe
BeBWE
AN
23B8:13B7:32B7:14B7.
eeeee pro open shape seen 64 times, reply 4,5 played 95%
eeeee
eeWBW
eWBWB
eeeeE
AN
45B9.
eeeee pro open shape seen 64 times, reply 5,5 played 50%
eeeee
eeWWW
eBWBB
eeBWE
AN
55B9:25B7.
eeeee pro open shape seen 64 times, reply 4,2 played 39%
eeeee
eBWBe
eeWBW
eeeWB
AN
42B8:35B7:32B7.
eeeee pro open shape seen 64 times, reply 3,2 played 51%
eeeee
eBWBe
eeWWW
eeeeE
AN
32B9:21B7:22B7.
eeeee pro open shape seen 64 times, reply 2,4 played 45%
eeeee
eBWWe
eeeee
eWeeE
AN
24B8:22B8.
eeeee pro edge shape seen 64 times, reply 2,4 played 75%
eeeee
eWeWe
eeeee
eeBBE
EN
24B9.
eeeee pro edge shape seen 64 times, reply 5,4 played 53%
eeeee
eWWee
eBWBe
eWBWE
EN
54B9:15B7.
eeeee pro open shape seen 64 times, reply 4,4 played 84%
eeeee
eWWeW
eeBee
eeeeW
AN
44B9.
eeeee pro open shape seen 64 times, reply 2,3 played 78%
eeeee
BeWeW
eeBee
eeeeB
AN
23B9.
eeeee pro open shape seen 64 times, reply 3,2 played 79%
eeeee
BeWBB
eeWWW
eeeeE
AN
32B9.
eeeee pro open shape seen 64 times, reply 1,4 played 60%
eeeee
BWWWW
eBeBB
eeeeE
AN
14B9:34B7.
eeeee pro open shape seen 64 times, reply 3,1 played 20%
eeeeB
eeWee
eeeeW
BeeeE
AN
31B7:32B7.
eeeee pro open shape seen 64 times, reply 5,4 played 73%
eeeeB
eeWee
eeBWe
eWeeE
AN
54B9.
eeeee pro open shape seen 64 times, reply 4,4 played 29%
eeeeW
eWWee
eeBee
eeeeE
AN
44B7:24B7:54B7.
eeeee pro open shape seen 64 times, reply 3,2 played 65%
eeeBe
eBWee
eeeWe
eBeeE
AN
32B9:34B7.
eeeee pro edge shape seen 64 times, reply 2,2 played 59%
eeBee
eWWBB
eeeWe
eeWeE
EN
22B9:54B8.
eeeee pro open shape seen 64 times, reply 2,2 played 71%
eeBWe
eWWBW
eBBeW
eeeeE
AN
22B9:44B7.
eeeee pro corner shape seen 64 times, reply 2,4 played 76%
eWeee
eBeWe
eeeWB
eeBBW
CN
24B9:33B7.
eeeee pro corner shape seen 64 times, reply 2,4 played 54%
eWeee
eBWWe
eeBWe
eeBWE
CN
24B9:14B7.
eeeeB pro open shape seen 64 times, reply 1,3 played 51%
eeeee
eeWee
eeeee
BeeeE
AN
13B9.
eeBee pro edge shape seen 64 times, reply 3,3 played 100%
eeBWW
eWeBe
eWBBW
eWWWB
EN
33B9.
eeeee pro open shape seen 63 times, reply 3,4 played 22%
eeeee
eeWee
eeeeB
BeBeE
AN
34B7:43B7.
eeeee pro open shape seen 63 times, reply 2,4 played 92%
eeeee
eeWee
eeBWe
eBWeB
AN
24B9.
eeeee pro open shape seen 63 times, reply 4,2 played 44%
eeeee
eeWee
eeWBB
eeWBW
AN
42B8:52B7.
eeeee pro open shape seen 63 times, reply 2,3 played 74%
eeeee
eeWee
eBeeW
eeeBE
AN
23B9.
eeeee pro open shape seen 63 times, reply 1,2 played 30%
eeeee
eeWee
BeeeW
eeWeE
AN
12B8.
eeeee pro open shape seen 63 times, reply 2,3 played 52%
eeeee
eeWeW
eBWee
eBBWE
AN
23B9:12B7.
eeeee pro open shape seen 63 times, reply 1,2 played 60%
eeeee
eeWeW
BBWee
eeeeE
AN
12B9:22B7.
eeeee pro open shape seen 63 times, reply 5,4 played 22%
eeeee
eeWBe
eBBWe
eWWeE
AN
54B7:14B7:23B7.
eeeee pro open shape seen 63 times, reply 2,3 played 30%
eeeee
eeWBe
eWBee
eeeeE
AN
23B8:44B7:35B7:32B7.
eeeee pro open shape seen 63 times, reply 2,4 played 98%
eeeee
eeWBB
eeBWW
BBWeE
AN
24B9.
eeeee pro open shape seen 63 times, reply 5,3 played 88%
eeeee
eeWWe
eeWBB
eWeeE
AN
53B9.
eeeee pro open shape seen 63 times, reply 3,5 played 31%
eeeee
eeWWe
eBeee
eeeeE
AN
35B8:23B7:45B7.
eeeee pro open shape seen 63 times, reply 5,3 played 34%
eeeee
eeWWe
eWeBe
eeeeE
AN
53B8:35B7.
eeeee pro open shape seen 63 times, reply 2,5 played 53%
eeeee
eeWWe
eWBee
eeeBB
AN
25B9:23B8.
eeeee pro open shape seen 63 times, reply 5,5 played 41%
eeeee
eeWWe
WeBBW
eeeeE
AN
55B8:53B8.
eeeee pro open shape seen 63 times, reply 2,3 played 93%
eeeee
eeWWW
eeBWB
eBeBW
AN
23B9.
eeeee pro open shape seen 63 times, reply 3,4 played 39%
eeeee
eBWeB
eeeee
eBeeE
AN
34B8:32B8.
eeeee pro open shape seen 63 times, reply 3,4 played 36%
eeeee
eBWeB
eWeee
eeeeB
AN
34B8:22B7:13B7.
eeeee pro open shape seen 63 times, reply 3,2 played 95%
eeeee
eBWBB
BWeWe
eeeeE
AN
32B9.
eeeee pro open shape seen 63 times, reply 2,2 played 68%
eeeee
eBWWW
eeeeB
eeBeE
AN
22B9:24B7.
eeeee pro edge shape seen 63 times, reply 3,2 played 26%
eeeee
eWeee
eeeBe
eeWeE
EN
32B7:45B7:33B7.
eeeee pro edge shape seen 63 times, reply 3,3 played 100%
eeeee
eWeee
eeeBe
eWWWB
EN
33B9.
eeeee pro edge shape seen 63 times, reply 2,5 played 85%
eeeee
eWeee
eBWWe
eeBeW
EN
25B9.
eeeee pro edge shape seen 63 times, reply 4,4 played 82%
eeeee
eWeWe
eBWeW
eeBBE
EN
44B9.
eeeee pro edge shape seen 63 times, reply 3,2 played 58%
eeeee
eWBee
eWBee
eeWeB
EN
32B9:45B7.
eeeee pro edge shape seen 63 times, reply 2,2 played 96%
eeeee
eWBBe
eeWee
eeWeE
EN
22B9.
eeeee pro edge shape seen 63 times, reply 4,3 played 61%
eeeee
eWWee
eeBBe
eeeeE
EN
43B9:24B7.
eeeee pro open shape seen 63 times, reply 5,3 played 63%
eeeee
eWWWe
eBWBe
eeBeB
AN
53B9.
eeeee pro open shape seen 63 times, reply 3,2 played 96%
eeeeB
eBWBe
eBWWe
eeeeE
AN
32B9.
eeeee pro open shape seen 63 times, reply 4,2 played 100%
eeeeB
eBWBW
eeeWB
eeeeE
AN
42B9.
eeeee pro open shape seen 63 times, reply 3,4 played 92%
eeeeB
eBWWW
eeeBB
eeeeE
AN
34B9.
eeeee pro open shape seen 63 times, reply 4,4 played 69%
eeeeB
eWWee
eeBeW
eeeeE
AN
44B9.
eeeee pro open shape seen 63 times, reply 4,2 played 88%
eeeeW
eBWBe
eeWee
eeeeE
AN
42B9.
eeeee pro open shape seen 63 times, reply 3,4 played 28%
eeeeW
WeWee
eeeBe
eeeeE
AN
34B7:43B7:25B7.
eeeee pro open shape seen 63 times, reply 3,4 played 55%
eeeBe
eeWee
eBeee
eeeWE
AN
34B9.
eeeee pro open shape seen 63 times, reply 3,2 played 79%
eeeBe
eBWee
eWeWe
eeeeE
AN
32B9:22B7.
eeeee pro open shape seen 63 times, reply 3,2 played 96%
eeeBB
BBWeW
eWWee
eeeeE
AN
32B9.
eeeee pro edge shape seen 63 times, reply 3,3 played 96%
eeBWe
eWeWe
eBWee
eeBBE
EN
33B9.
eeeee pro corner shape seen 63 times, reply 2,4 played 80%
eWeee
eBWWB
eeBBW
eeeeE
CN
24B9.
eeeBW pro edge shape seen 63 times, reply 4,4 played 88%
eeeBe
eWBee
eeWee
eeeWE
EN
44B9.
eeeee pro open shape seen 62 times, reply 2,4 played 16%
eeeee
eeWee
eeeeW
eWeBE
AN
24B7.
eeeee pro open shape seen 62 times, reply 2,3 played 67%
eeeee
eeWee
eeBeW
eeBWE
AN
23B9.
eeeee pro open shape seen 62 times, reply 2,4 played 79%
eeeee
eeWee
eeBWe
BeWBB
AN
24B9:25B7.
eeeee pro open shape seen 62 times, reply 4,3 played 41%
eeeee
eeWee
eeWBe
BeeeB
AN
43B8:35B7.
eeeee pro open shape seen 62 times, reply 1,3 played 27%
eeeee
eeWee
eeWBB
BBBWE
AN
13B7:42B7:52B7.
eeeee pro open shape seen 62 times, reply 4,4 played 17%
eeeee
eeWeB
eeeee
BeeeW
AN
44B7:35B7.
eeeee pro open shape seen 62 times, reply 3,2 played 22%
eeeee
eeWeB
eeeeB
BBBBW
AN
32B7.
eeeee pro open shape seen 62 times, reply 2,3 played 69%
eeeee
eeWeW
eBWee
eBBWW
AN
23B9.
eeeee pro open shape seen 62 times, reply 2,4 played 27%
eeeee
eeWBe
eeBWe
eWeeE
AN
24B7:54B7.
eeeee pro open shape seen 62 times, reply 4,2 played 32%
eeeee
eeWBe
eeWeB
eeeeW
AN
42B8:32B7:45B7.
eeeee pro open shape seen 62 times, reply 4,2 played 37%
eeeee
eeWBe
eeWBW
eBBWB
AN
42B8:32B8.
eeeee pro open shape seen 62 times, reply 3,2 played 50%
eeeee
eeWBe
eBBWB
eBWWE
AN
32B9:42B8.
eeeee pro open shape seen 62 times, reply 4,4 played 38%
eeeee
eeWBe
Beeee
eeWeW
AN
44B8:32B7.
eeeee pro open shape seen 62 times, reply 4,2 played 72%
eeeee
eeWBe
BeWWB
eeeeB
AN
42B9.
eeeee pro open shape seen 62 times, reply 3,4 played 80%
eeeee
eeWBe
Weeee
eeeBE
AN
34B9.
eeeee pro open shape seen 62 times, reply 3,2 played 35%
eeeee
eeWBB
eeBWB
eeBWB
AN
32B8:23B7.
eeeee pro open shape seen 62 times, reply 3,2 played 33%
eeeee
eeWBB
eeWeW
eeWeW
AN
32B8:41B8.
eeeee pro open shape seen 62 times, reply 3,2 played 56%
eeeee
eeWBW
eeWBe
eeeeE
AN
32B9:42B7.
eeeee pro open shape seen 62 times, reply 2,3 played 69%
eeeee
eeWBW
eBeWe
eeeeE
AN
23B9.
eeeee pro open shape seen 62 times, reply 5,3 played 79%
eeeee
eeWWe
eWeBe
eeeeB
AN
53B9.
eeeee pro open shape seen 62 times, reply 2,4 played 72%
eeeee
eeWWW
WeBBe
eeeeE
AN
24B9.
eeeee pro open shape seen 62 times, reply 3,2 played 54%
eeeee
eBWeB
eBWee
eBWeE
AN
32B9:22B7.
eeeee pro open shape seen 62 times, reply 2,2 played 48%
eeeee
eBWWe
eWBee
eeBeW
AN
22B8:14B8.
eeeee pro edge shape seen 62 times, reply 3,4 played 38%
eeeee
eWeee
eBeWe
eeeeW
EN
34B8:33B8:25B7.
eeeee pro edge shape seen 62 times, reply 3,2 played 35%
eeeee
eWBee
eeWBB
eeWBW
EN
32B8:22B8:42B7.
eeeee pro edge shape seen 62 times, reply 4,5 played 87%
eeeee
eWBeB
eeWBe
eeWeW
EN
45B9.
eeeee pro open shape seen 62 times, reply 1,5 played 51%
eeeee
eWWWe
eeBee
eeBeE
AN
15B9:24B7:14B7.
eeeee pro open shape seen 62 times, reply 3,2 played 17%
eeeeB
eeWee
eeeee
eBeWE
AN
32B7.
eeeee pro open shape seen 62 times, reply 4,2 played 87%
eeeeB
eeWee
eeWBB
BBBWW
AN
42B9.
eeeee pro open shape seen 62 times, reply 4,2 played 45%
eeeeB
eeWeW
eeeeW
BeeeE
AN
42B8.
eeeee pro open shape seen 62 times, reply 3,4 played 64%
eeeeW
eBWee
eeeBe
eeeeE
AN
34B9:32B7.
eeeee pro open shape seen 62 times, reply 4,4 played 37%
eeeeW
eBWWe
eWBee
eeeeE
AN
44B8:14B7:25B7.
eeeee pro open shape seen 62 times, reply 1,3 played 41%
eeeeW
eWWee
eBeee
eeeeE
AN
13B8:34B8.
eeeee pro open shape seen 62 times, reply 4,3 played 79%
eeeBe
eeWee
WeeBe
eeeeB
AN
43B9.
eeeee pro edge shape seen 62 times, reply 3,3 played 40%
eeeBe
eWeee
eeeBe
eeWeB
EN
33B8:22B8:34B7.
eeeee pro open shape seen 62 times, reply 3,2 played 93%
eeeBe
BBWee
WWWeW
eeeeE
AN
32B9.
eeeee pro open shape seen 62 times, reply 5,3 played 25%
eeeWe
eBWee
eWBBe
eeWWB
AN
53B7:54B7:43B7:25B7.
eeeee pro edge shape seen 62 times, reply 2,2 played 69%
eeBee
eWeee
eeWeW
eeeeE
EN
22B9.
eeeee pro open shape seen 62 times, reply 5,2 played 43%
eeBWe
eWWBe
eeeee
eeeeB
AN
52B8:41B7:22B7.
eeeee pro edge shape seen 62 times, reply 5,2 played 46%
eeBWe
eWWBe
eWBee
eWeBE
EN
52B8:31B7:53B7.
eeeee pro edge shape seen 62 times, reply 4,3 played 74%
eeWee
eWeee
eBWee
eBWeE
EN
43B9.
eeeee pro edge shape seen 62 times, reply 3,4 played 95%
eeWBe
eWBWe
eeeee
eeBeE
EN
34B9.
eeeee pro edge shape seen 62 times, reply 3,5 played 85%
eeWWB
eWeBe
eWBee
eBeeE
EN
35B9.
eeeee pro open shape seen 61 times, reply 4,2 played 24%
eeeee
eeWee
eeeee
eWBBB
AN
42B7:53B7.
eeeee pro open shape seen 61 times, reply 4,4 played 24%
eeeee
eeWee
eeeeB
eBeWE
AN
44B7:13B7.
eeeee pro open shape seen 61 times, reply 1,4 played 62%
eeeee
eeWee
eeeWe
BWWBE
AN
14B9.
eeeee pro open shape seen 61 times, reply 4,3 played 39%
eeeee
eeWee
eeBWe
eBeBW
AN
43B8:23B8.
eeeee pro open shape seen 61 times, reply 2,4 played 47%
eeeee
eeWee
eeBWe
eWeeW
AN
24B8:35B7:23B7.
eeeee pro open shape seen 61 times, reply 2,3 played 50%
eeeee
eeWee
eeBWe
BBeeE
AN
23B9:43B7.
eeeee pro open shape seen 61 times, reply 2,4 played 91%
eeeee
eeWee
eeBWW
WeWBW
AN
24B9.
eeeee pro open shape seen 61 times, reply 3,4 played 65%
eeeee
eeWee
eBeBe
eeeWW
AN
34B9:23B8.
eeeee pro open shape seen 61 times, reply 2,3 played 72%
eeeee
eeWee
eBWBe
eBBWB
AN
23B9:43B7.
eeeee pro open shape seen 61 times, reply 3,5 played 32%
eeeee
eeWee
eWBeB
eeeeB
AN
35B8:43B7:25B7.
eeeee pro open shape seen 61 times, reply 3,4 played 57%
eeeee
eeWee
BeeBB
eeeeE
AN
34B9.
eeeee pro open shape seen 61 times, reply 2,4 played 32%
eeeee
eeWeB
eeeee
eBWWB
AN
24B8:51B7.
eeeee pro open shape seen 61 times, reply 2,3 played 63%
eeeee
eeWeW
WeBeW
eeeeW
AN
23B9.
eeeee pro open shape seen 61 times, reply 3,2 played 68%
eeeee
eeWBe
eeeeB
eWeWB
AN
32B9:42B7.
eeeee pro open shape seen 61 times, reply 4,2 played 52%
eeeee
eeWBe
eeWBW
eBWBB
AN
42B9:32B7.
eeeee pro open shape seen 61 times, reply 2,3 played 39%
eeeee
eeWBe
eBeWW
eeeeE
AN
23B8:34B7.
eeeee pro open shape seen 61 times, reply 3,4 played 81%
eeeee
eeWBe
BBeee
WWWeE
AN
34B9.
eeeee pro open shape seen 61 times, reply 5,4 played 26%
eeeee
eeWBe
BBBWe
WWWeE
AN
54B7:32B7.
eeeee pro open shape seen 61 times, reply 3,2 played 40%
eeeee
eeWBe
WeWeB
eeeeE
AN
32B8:42B8.
eeeee pro open shape seen 61 times, reply 4,2 played 50%
eeeee
eeWBe
WeWBe
eeWeE
AN
42B9:45B7:32B7.
eeeee pro open shape seen 61 times, reply 2,4 played 96%
eeeee
eeWBB
eeBWe
eWBWE
AN
24B9.
eeeee pro open shape seen 61 times, reply 2,4 played 77%
eeeee
eeWBB
eeBWB
eBWWW
AN
24B9:32B7.
eeeee pro open shape seen 61 times, reply 3,4 played 77%
eeeee
eeWBB
eBeWe
eeeeE
AN
34B9.
eeeee pro open shape seen 61 times, reply 4,2 played 39%
eeeee
eeWBW
eWeeB
eeeeE
AN
42B8:44B8.
eeeee pro open shape seen 61 times, reply 4,2 played 93%
eeeee
eeWBW
BeeWB
eeeWB
AN
42B9.
eeeee pro open shape seen 61 times, reply 2,2 played 31%
eeeee
eBWeW
eWeee
eeeeW
AN
22B8:14B7:13B7.
eeeee pro open shape seen 61 times, reply 3,2 played 42%
eeeee
eBWeW
BWeee
BWeeE
AN
32B8:22B7.
eeeee pro open shape seen 61 times, reply 2,2 played 44%
eeeee
eBWWe
BWeee
WeeeE
AN
22B8:25B8.
eeeee pro edge shape seen 61 times, reply 5,4 played 91%
eeeee
eWBBB
eBWWe
eWeeB
EN
54B9.
eeeee pro open shape seen 61 times, reply 4,4 played 85%
eeeee
eWWeW
eeBee
eeeWE
AN
44B9.
eeeee pro open shape seen 61 times, reply 5,4 played 81%
eeeee
eWWWe
eeBBe
BeeeE
AN
54B9.
eeeee pro open shape seen 61 times, reply 2,5 played 47%
eeeee
eWWWe
eBWBB
eeBeE
AN
25B8:14B7:53B7.
eeeee pro open shape seen 61 times, reply 2,2 played 32%
eeeeB
WeWee
eeeeW
eeeeE
AN
22B8.
eeeee pro open shape seen 61 times, reply 4,3 played 50%
eeeBe
eeWee
eeeee
BeeBE
AN
43B9:32B7.
eeeee pro open shape seen 61 times, reply 5,4 played 19%
eeeBe
eeWee
eWeWe
eeeeE
AN
54B7:32B7.
eeeee pro open shape seen 61 times, reply 3,2 played 52%
eeeBe
eeWWB
eeeeW
WeeeW
AN
32B9:52B7.
eeeee pro open shape seen 61 times, reply 3,2 played 67%
eeeBe
eBWee
BWeWe
BWeeE
AN
32B9:22B7.
eeeee pro open shape seen 61 times, reply 4,3 played 85%
eeeBe
WeWee
eeeBe
eeeeB
AN
43B9.
eeeee pro open shape seen 61 times, reply 4,3 played 96%
eeeBB
eWWeW
eeBWe
eeeeE
AN
43B9.
eeeee pro open shape seen 61 times, reply 4,4 played 49%
eeeWe
eeWee
eeBeW
BeeBE
AN
44B8:23B7.
eeeee pro edge shape seen 61 times, reply 4,4 played 91%
eeeWe
eWeee
eBWee
eWBeE
EN
44B9.
eeeee pro open shape seen 61 times, reply 4,3 played 47%
eeBee
eWWeB
eeeee
eBeeE
AN
43B8:22B8.
eeeee pro edge shape seen 61 times, reply 3,4 played 98%
eeWee
eWBWW
eBeBe
eeeBE
EN
34B9.
eeeee pro edge shape seen 61 times, reply 2,4 played 63%
eeWWe
eWeWB
eeWBB
eeBeE
EN
24B9:25B8.
eeeee pro open shape seen 61 times, reply 3,4 played 100%
eeWWW
BBWBB
eWeee
eeeBE
AN
34B9.
eeBWe pro edge shape seen 61 times, reply 2,2 played 83%
eeBWe
eWBWe
eeWee
eeWeE
EN
22B9.
eeWee pro edge shape seen 61 times, reply 4,4 played 98%
eeeee
eWWBe
eWBee
eBeeE
EN
44B9.
eeeee pro open shape seen 60 times, reply 3,4 played 78%
eeeee
eeWee
eeeBB
eeBWW
AN
34B9.
eeeee pro open shape seen 60 times, reply 5,4 played 41%
eeeee
eeWee
eeeWe
BeWBB
AN
54B8:24B8.
eeeee pro open shape seen 60 times, reply 2,4 played 23%
eeeee
eeWee
eeBWe
BeeeW
AN
24B7:25B7:23B7.
eeeee pro open shape seen 60 times, reply 2,3 played 65%
eeeee
eeWee
eeBWW
WeBBE
AN
23B9:14B7.
eeeee pro open shape seen 60 times, reply 4,3 played 53%
eeeee
eeWee
eeWBe
eeBWB
AN
43B9:54B7.
eeeee pro open shape seen 60 times, reply 3,4 played 83%
eeeee
eeWee
eBeBB
BeBWW
AN
34B9.
eeeee pro open shape seen 60 times, reply 2,3 played 33%
eeeee
eeWee
BeBWW
eeeBE
AN
23B8:25B7:24B7:35B7.
eeeee pro open shape seen 60 times, reply 2,3 played 53%
eeeee
eeWeB
eBWBe
eeBWB
AN
23B9:25B7:15B7.
eeeee pro open shape seen 60 times, reply 2,5 played 36%
eeeee
eeWeW
eWBeW
eeeeW
AN
25B8:23B8.
eeeee pro open shape seen 60 times, reply 4,2 played 56%
eeeee
eeWBe
eeWBe
eBWWE
AN
42B9:32B7.
eeeee pro open shape seen 60 times, reply 3,4 played 90%
eeeee
eeWBe
eWeWB
eeWBE
AN
34B9.
eeeee pro open shape seen 60 times, reply 4,5 played 40%
eeeee
eeWBe
BBeWe
WBeeE
AN
45B8:34B8.
eeeee pro open shape seen 60 times, reply 3,2 played 38%
eeeee
eeWBe
WeWBe
eeeBE
AN
32B8:42B8:35B7.
eeeee pro open shape seen 60 times, reply 3,2 played 60%
eeeee
eeWBB
eeWBW
eeBWW
AN
32B9:42B7.
eeeee pro open shape seen 60 times, reply 3,2 played 30%
eeeee
eeWBB
eeWWB
eeBBW
AN
32B8:25B7:42B7:24B7.
eeeee pro open shape seen 60 times, reply 4,2 played 96%
eeeee
eeWBW
eBWWB
eeWBB
AN
42B9.
eeeee pro open shape seen 60 times, reply 4,2 played 90%
eeeee
eeWBW
eWeWB
eeeWB
AN
42B9.
eeeee pro open shape seen 60 times, reply 2,3 played 90%
eeeee
eeWBW
eWBWW
eeBBW
AN
23B9.
eeeee pro open shape seen 60 times, reply 2,4 played 58%
eeeee
eeWWe
WeBee
eeeBE
AN
24B9:54B7:23B7.
eeeee pro open shape seen 60 times, reply 3,2 played 56%
eeeee
eBWeW
eeeee
WeeeE
AN
32B9:24B7.
eeeee pro edge shape seen 60 times, reply 4,5 played 55%
eeeee
eWWee
eBBWe
eeeeE
EN
45B9:43B8.
eeeee pro edge shape seen 60 times, reply 1,2 played 100%
eeeee
WBBBB
eWBWW
eWWeE
EN
12B9.
eeeee pro open shape seen 60 times, reply 3,4 played 46%
eeeeB
eeWee
eBeBe
eeeeE
AN
34B8:23B7.
eeeee pro open shape seen 60 times, reply 2,4 played 63%
eeeeB
eBWWe
eeBeW
eeeeE
AN
24B9:22B7.
eeeee pro open shape seen 60 times, reply 3,4 played 90%
eeeeB
BeWWW
eeeBB
eeeeE
AN
34B9.
eeeee pro open shape seen 60 times, reply 3,2 played 66%
eeeBe
eeWee
WeeWe
eeeeE
AN
32B9.
eeeee pro open shape seen 60 times, reply 3,2 played 36%
eeeBe
eeWWB
eeeBW
BeeeW
AN
32B8:51B7.
eeeee pro open shape seen 60 times, reply 2,2 played 90%
eeBWe
eBWBB
eWWee
eeeeE
AN
22B9.
eeeee pro edge shape seen 60 times, reply 4,1 played 35%
eeBWe
eWWBe
eeBee
eeeBE
EN
41B8:22B8:52B7.
eeeee pro edge shape seen 60 times, reply 4,2 played 83%
eeWee
eWBee
eWBBe
eWWBE
EN
42B9.
eeeee pro edge shape seen 60 times, reply 3,4 played 86%
eWBee
WeWBB
eWeee
eeeWE
EN
34B9.
eeeee pro open shape seen 59 times, reply 4,3 played 54%
eeeee
eeWee
eeeBe
eeWBB
AN
43B9:34B7.
eeeee pro open shape seen 59 times, reply 2,4 played 49%
eeeee
eeWee
eeBeB
eeWeE
AN
24B8:44B8.
eeeee pro open shape seen 59 times, reply 5,4 played 49%
eeeee
eeWee
eeBWe
WWWBW
AN
54B8:24B8.
eeeee pro open shape seen 59 times, reply 2,2 played 35%
eeeee
eeWee
eBWBe
BeBWW
AN
22B8:23B8.
eeeee pro open shape seen 59 times, reply 2,5 played 57%
eeeee
eeWee
eWBeW
eeeBW
AN
25B9:43B7:23B7.
eeeee pro open shape seen 59 times, reply 4,3 played 54%
eeeee
eeWee
eWBeW
eWBeW
AN
43B9:23B8.
eeeee pro open shape seen 59 times, reply 3,4 played 32%
eeeee
eeWeB
eeeee
eeBeB
AN
34B8:15B7:23B7.
eeeee pro open shape seen 59 times, reply 2,4 played 50%
eeeee
eeWeB
eeeeB
eBWWW
AN
24B9.
eeeee pro open shape seen 59 times, reply 3,4 played 35%
eeeee
eeWeB
eeeBe
WeeeE
AN
34B8:42B7:52B7.
eeeee pro open shape seen 59 times, reply 4,3 played 38%
eeeee
eeWeB
eWBee
eWWBB
AN
43B8:54B7.
eeeee pro open shape seen 59 times, reply 1,4 played 49%
eeeee
eeWeW
eeBee
WeeBE
AN
14B8:23B7:24B7.
eeeee pro open shape seen 59 times, reply 2,3 played 47%
eeeee
eeWeW
eBeBW
eeeeW
AN
23B8:34B8.
eeeee pro open shape seen 59 times, reply 2,3 played 61%
eeeee
eeWeW
eWBee
eWBeE
AN
23B9.
eeeee pro open shape seen 59 times, reply 4,4 played 37%
eeeee
eeWeW
Weeee
eeBeE
AN
44B8:15B7.
eeeee pro open shape seen 59 times, reply 1,3 played 35%
eeeee
eeWBe
eWeee
eeWWW
AN
13B8:42B7:32B7.
eeeee pro open shape seen 59 times, reply 3,4 played 38%
eeeee
eeWBB
eBeWB
eeeWW
AN
34B8:32B8:23B7.
eeeee pro open shape seen 59 times, reply 4,2 played 67%
eeeee
eeWBW
eWeWB
eeeeW
AN
42B9:52B7.
eeeee pro open shape seen 59 times, reply 2,3 played 62%
eeeee
eeWWe
eeBee
eBeeE
AN
23B9.
eeeee pro open shape seen 59 times, reply 1,5 played 40%
eeeee
eeWWe
eBWBe
eWBBE
AN
15B8:23B7:53B7:14B7.
eeeee pro open shape seen 59 times, reply 2,3 played 49%
eeeee
eeWWe
eBWBW
eeBeB
AN
23B8.
eeeee pro open shape seen 59 times, reply 2,4 played 64%
eeeee
eeWWe
WeBeW
eeeeE
AN
24B9:55B7.
eeeee pro open shape seen 59 times, reply 3,4 played 62%
eeeee
eeWWW
eeeBB
BeeeE
AN
34B9:24B7.
eeeee pro open shape seen 59 times, reply 3,2 played 96%
eeeee
eBWBB
eeWWB
eeeeW
AN
32B9.
eeeee pro open shape seen 59 times, reply 4,2 played 94%
eeeee
eBWBW
eeeWB
eeeWW
AN
42B9.
eeeee pro open shape seen 59 times, reply 2,4 played 33%
eeeee
eBWWe
eeeee
eBeBE
AN
24B8:22B8.
eeeee pro open shape seen 59 times, reply 2,2 played 42%
eeeee
eBWWe
eWBee
eeBeB
AN
22B8:13B8:14B7.
eeeee pro edge shape seen 59 times, reply 4,4 played 38%
eeeee
eWeee
eWBee
eBWWE
EN
44B8:55B7:43B7.
eeeee pro edge shape seen 59 times, reply 4,4 played 50%
eeeee
eWBee
eeWee
eeeeW
EN
44B9:32B7:22B7.
eeeee pro edge shape seen 59 times, reply 2,2 played 61%
eeeee
eWBeB
eeeee
eeWeB
EN
22B9:24B8.
eeeee pro open shape seen 59 times, reply 1,5 played 77%
eeeee
BWWeW
eBWee
eeBeE
AN
15B9.
eeeee pro edge shape seen 59 times, reply 1,5 played 100%
eeeee
WeeWe
BWWee
eBBeB
EN
15B9.
eeeee pro open shape seen 59 times, reply 3,4 played 30%
eeeeB
eeWee
eeeBe
eWeeE
AN
34B8.
eeeee pro open shape seen 59 times, reply 4,2 played 100%
eeeeB
eeWBW
BBeWe
BWWeE
AN
42B9.
eeeee pro open shape seen 59 times, reply 3,2 played 50%
eeeBe
eeWee
eeeeW
WeeeE
AN
32B9:43B7.
eeeee pro open shape seen 59 times, reply 3,2 played 42%
eeeBe
eeWWB
eeeeW
BeeeW
AN
32B8:35B8.
eeeee pro open shape seen 59 times, reply 3,2 played 67%
eeeBe
eeWWB
WeeeW
eeeeE
AN
32B9:51B7.
eeeee pro open shape seen 59 times, reply 3,4 played 83%
eeeBe
eBWWB
eeeBW
eeeeE
AN
34B9.
eeeee pro edge shape seen 59 times, reply 2,2 played 91%
eeeBe
eWBeW
eeWWe
eeeeE
EN
22B9.
eeeee pro open shape seen 59 times, reply 3,2 played 88%
eeeBe
BBWee
eWWBe
eeeeE
AN
32B9.
eeeee pro open shape seen 59 times, reply 2,1 played 25%
eeeBe
WeWee
eeeWe
eeeeE
AN
21B7:54B7:32B7.
eeeee pro open shape seen 59 times, reply 2,3 played 77%
eeeBe
WeWee
eBeWe
eeeeE
AN
23B9.
eeeee pro open shape seen 59 times, reply 3,2 played 79%
eeeBB
eBWWe
eeeee
eeeWE
AN
32B9:22B7.
eeeee pro open shape seen 59 times, reply 2,2 played 100%
eeeWe
eBWee
WWBWW
eeBBB
AN
22B9.
eeeee pro open shape seen 59 times, reply 4,2 played 40%
eeBee
eWWeB
eeeWe
eeeeW
AN
42B8:22B8:43B7.
eeeee pro edge shape seen 59 times, reply 2,2 played 96%
eeBBe
eWBWe
eeWWe
eeeeE
EN
22B9.
eeeee pro edge shape seen 59 times, reply 3,4 played 100%
eeWWe
eWBBW
eBeWB
eeeeB
EN
34B9.
eeeee pro open shape seen 59 times, reply 5,3 played 49%
eBBWe
BWWee
eWeWe
eeeeE
AN
53B8:12B7:41B7.
eeeee pro corner shape seen 59 times, reply 1,2 played 98%
eWeee
eBWWe
eeBeW
eBeBB
CN
12B9.
eeeee pro corner shape seen 59 times, reply 2,4 played 55%
eWeee
eBWWW
eeBBe
eeeeE
CN
24B9:25B8.
eeeee pro edge shape seen 59 times, reply 2,5 played 66%
eWeee
WBWee
eBWee
eeBeE
EN
25B9:15B8.
eeeBe pro edge shape seen 59 times, reply 3,2 played 52%
eeeee
eWBee
eeWBe
eeWeE
EN
32B9:43B7:22B7.
eeeBe pro edge shape seen 59 times, reply 2,2 played 81%
eeeee
eWBBe
eeWeW
eeeWE
EN
22B9:44B7.
eeeee pro open shape seen 58 times, reply 1,3 played 20%
eeeee
eeWee
eeeeW
BeeBW
AN
13B7:35B7.
eeeee pro open shape seen 58 times, reply 2,3 played 62%
eeeee
eeWee
eeBWB
eeBWW
AN
23B9:43B7.
eeeee pro open shape seen 58 times, reply 1,4 played 41%
eeeee
eeWee
eeWee
eBBWE
AN
14B8:13B7.
eeeee pro open shape seen 58 times, reply 4,3 played 41%
eeeee
eeWee
eeWBe
BeeeE
AN
43B8:45B7:35B7.
eeeee pro open shape seen 58 times, reply 2,4 played 72%
eeeee
eeWee
eeWBe
BWBWE
AN
24B9.
eeeee pro open shape seen 58 times, reply 5,4 played 15%
eeeee
eeWeB
eeeee
eeBBW
AN
54B7.
eeeee pro open shape seen 58 times, reply 3,5 played 98%
eeeee
eeWeB
eBWBe
eeeeE
AN
35B9.
eeeee pro open shape seen 58 times, reply 2,3 played 37%
eeeee
eeWeW
eeeee
eBBBB
AN
23B8:15B7:42B7.
eeeee pro open shape seen 58 times, reply 2,3 played 48%
eeeee
eeWeW
eeBee
eeeWW
AN
23B8:24B8.
eeeee pro open shape seen 58 times, reply 2,3 played 55%
eeeee
eeWeW
eeBee
BeeeB
AN
23B9:44B7.
eeeee pro open shape seen 58 times, reply 2,3 played 70%
eeeee
eeWeW
eWBWe
eeBBB
AN
23B9:25B7.
eeeee pro open shape seen 58 times, reply 2,3 played 86%
eeeee
eeWeW
BeBeW
eeeeE
AN
23B9.
eeeee pro open shape seen 58 times, reply 5,4 played 86%
eeeee
eeWBe
eeeWe
eWWBE
AN
54B9.
eeeee pro open shape seen 58 times, reply 2,4 played 75%
eeeee
eeWBe
eeBWW
eWBWB
AN
24B9.
eeeee pro open shape seen 58 times, reply 4,2 played 63%
eeeee
eeWBe
eeWee
WeeeB
AN
42B9.
eeeee pro open shape seen 58 times, reply 3,2 played 75%
eeeee
eeWBe
eeWBe
BeBWE
AN
32B9.
eeeee pro open shape seen 58 times, reply 5,3 played 39%
eeeee
eeWBe
BeWWe
eeeeE
AN
53B8:42B8.
eeeee pro open shape seen 58 times, reply 4,2 played 65%
eeeee
eeWBW
eeWWB
eeBBW
AN
42B9:24B7.
eeeee pro open shape seen 58 times, reply 3,2 played 44%
eeeee
eeWBW
eBWBe
eeWeE
AN
32B8:42B8.
eeeee pro open shape seen 58 times, reply 2,3 played 37%
eeeee
eeWWe
BeBee
WeeeE
AN
23B8:25B8:24B7.
eeeee pro open shape seen 58 times, reply 1,5 played 75%
eeeee
eeWWW
eBWBe
eWBeB
AN
15B9:14B7.
eeeee pro open shape seen 58 times, reply 3,2 played 48%
eeeee
eBWeB
eeeee
eBWeW
AN
32B8:24B8.
eeeee pro open shape seen 58 times, reply 2,2 played 44%
eeeee
eBWeB
eeWee
BeeeE
AN
22B8:32B7.
eeeee pro open shape seen 58 times, reply 3,2 played 98%
eeeee
eBWeW
eWBWe
eeBeE
AN
32B9.
eeeee pro open shape seen 58 times, reply 3,2 played 79%
eeeee
eBWBe
eeWBe
eWeeE
AN
32B9:42B7.
eeeee pro open shape seen 58 times, reply 3,2 played 86%
eeeee
eBWBe
eeWBe
eWeWB
AN
32B9.
eeeee pro open shape seen 58 times, reply 2,4 played 62%
eeeee
eBWWe
eeeBW
eeeBB
AN
24B9:22B7.
eeeee pro edge shape seen 58 times, reply 4,2 played 70%
eeeee
eWeee
eeeBe
eeWBW
EN
42B9.
eeeee pro edge shape seen 58 times, reply 2,2 played 96%
eeeee
eWBBe
eeWBe
eeWeB
EN
22B9.
eeeee pro edge shape seen 58 times, reply 2,2 played 94%
eeeee
eWBBe
eWWBe
eeBWB
EN
22B9.
eeeee pro edge shape seen 58 times, reply 4,5 played 27%
eeeee
eWWee
eBeee
eeBeE
EN
45B7:44B7:55B7.
eeeee pro edge shape seen 58 times, reply 1,3 played 39%
eeeee
eWWee
eBBee
eWBeE
EN
13B8:14B7:43B7.
eeeee pro open shape seen 58 times, reply 4,4 played 63%
eeeee
eWWeB
eeBee
eeeeW
AN
44B9:43B7.
eeeee pro open shape seen 58 times, reply 3,4 played 70%
eeeee
eWWeB
eBeBe
eeeeE
AN
34B9.
eeeee pro open shape seen 58 times, reply 3,4 played 62%
eeeee
eWWeW
eBeBW
eeeeE
AN
34B9:13B7.
eeeee pro edge shape seen 58 times, reply 5,3 played 82%
eeeee
eWWBe
eeBWe
eeBeW
EN
53B9:42B7.
eeeee pro open shape seen 58 times, reply 3,2 played 100%
eeeee
BBWBB
eeWWW
eeeeE
AN
32B9.
eeeee pro open shape seen 58 times, reply 1,4 played 56%
eeeee
BWWWW
eBWBB
eeBeE
AN
14B9:25B7.
eeeee pro open shape seen 58 times, reply 1,5 played 93%
eeeee
WeWWW
eBWBB
eWBeE
AN
15B9.
eeeee pro open shape seen 58 times, reply 3,2 played 100%
eeeeB
eBWBe
eeWWB
eeeeW
AN
32B9.
eeeee pro open shape seen 58 times, reply 4,2 played 87%
eeeeB
eBWBW
eeeWe
eWeeE
AN
42B9.
eeeee pro open shape seen 58 times, reply 5,4 played 56%
eeeeB
eWWBe
eeeWe
eeeeE
AN
54B9.
eeeee pro open shape seen 58 times, reply 4,3 played 82%
eeeBe
eeWee
eBWBe
eeBWB
AN
43B9.
eeeee pro open shape seen 58 times, reply 3,2 played 91%
eeeBe
eBWee
eeWee
eWeeE
AN
32B9.
eeeee pro open shape seen 58 times, reply 4,4 played 100%
eeeWe
eeWBW
eeBeB
BeeeE
AN
44B9.
eeeee pro open shape seen 58 times, reply 4,4 played 89%
eeeWB
eWWBe
eeeee
eeWBE
AN
44B9.
eeeee pro open shape seen 58 times, reply 3,4 played 93%
eeeWW
eBWBe
eeeee
eeeeB
AN
34B9.
eeeee pro edge shape seen 58 times, reply 4,2 played 51%
eeBee
eWeWe
eeWee
eeBWE
EN
42B9.
eeeee pro open shape seen 58 times, reply 4,3 played 96%
eeBWe
WeWee
eeeBe
WeeeE
AN
43B9.
eeeee pro edge shape seen 58 times, reply 2,4 played 98%
eeWee
eWeWe
eeWBB
eeBWE
EN
24B9.
eeeee pro edge shape seen 58 times, reply 4,3 played 91%
eeWBe
eWBee
eeWBe
eeWeE
EN
43B9.
eeeee pro open shape seen 58 times, reply 4,1 played 39%
eeWBe
eWWWB
eeeBe
WeeeE
AN
41B8:52B8:54B7.
eeeee pro open shape seen 58 times, reply 4,4 played 65%
eWeWW
BeWBB
eeBee
eeeeW
AN
44B9:23B8.
eeeee pro edge shape seen 58 times, reply 2,5 played 37%
eWBee
eWBeB
eeWee
eeeWE
EN
25B8:55B8:24B7.
eeBee pro edge shape seen 58 times, reply 3,3 played 81%
eeeee
eWeee
eBWee
eeBWE
EN
33B9.
eeeee pro open shape seen 57 times, reply 3,4 played 35%
eeeee
eeWee
eeeBB
eeWWB
AN
34B8:42B7:52B7:53B7.
eeeee pro open shape seen 57 times, reply 4,2 played 28%
eeeee
eeWee
eeeBB
BWWBW
AN
42B7:14B7.
eeeee pro open shape seen 57 times, reply 2,4 played 57%
eeeee
eeWee
eeBee
BBWBB
AN
24B9:23B8.
eeeee pro open shape seen 57 times, reply 2,5 played 47%
eeeee
eeWee
eWBeW
eeeBB
AN
25B8:43B8.
eeeee pro open shape seen 57 times, reply 2,3 played 68%
eeeee
eeWee
eWBeW
WBeeE
AN
23B9.
eeeee pro open shape seen 57 times, reply 1,2 played 31%
eeeee
eeWee
BeeeB
eWeWB
AN
12B8:13B7:52B7.
eeeee pro open shape seen 57 times, reply 1,2 played 40%
eeeee
eeWee
BBWeW
eeeeE
AN
12B8:22B8.
eeeee pro open shape seen 57 times, reply 3,4 played 45%
eeeee
eeWeB
eBeee
eeeWE
AN
34B8:23B8.
eeeee pro open shape seen 57 times, reply 2,5 played 31%
eeeee
eeWeW
eWBee
eeeeB
AN
25B8:23B7:44B7.
eeeee pro open shape seen 57 times, reply 3,2 played 35%
eeeee
eeWBe
eeeee
BWWWE
AN
32B8:42B7.
eeeee pro open shape seen 57 times, reply 2,3 played 40%
eeeee
eeWBe
eeBWe
eeBWW
AN
23B8:42B7:32B7.
eeeee pro open shape seen 57 times, reply 4,2 played 31%
eeeee
eeWBe
eeWBe
eeeeW
AN
42B8:45B7:32B7.
eeeee pro open shape seen 57 times, reply 4,2 played 28%
eeeee
eeWBe
Beeee
eWeBE
AN
42B7:34B7:32B7.
eeeee pro open shape seen 57 times, reply 4,2 played 40%
eeeee
eeWBe
BeeWB
eeeWW
AN
42B8:34B7.
eeeee pro open shape seen 57 times, reply 4,5 played 36%
eeeee
eeWBe
BeBWe
BeeeE
AN
45B8:32B7:23B7.
eeeee pro open shape seen 57 times, reply 3,2 played 22%
eeeee
eeWBB
eeBWe
eeBWW
AN
32B7:14B7:23B7.
eeeee pro open shape seen 57 times, reply 2,4 played 50%
eeeee
eeWBB
eeBWW
eeWBB
AN
24B9:25B8.
eeeee pro open shape seen 57 times, reply 1,5 played 40%
eeeee
eeWWe
eBWBe
eWBWW
AN
15B8:23B7:14B7.
eeeee pro open shape seen 57 times, reply 5,4 played 50%
eeeee
eeWWe
WWBee
BeBeE
AN
54B9:22B7.
eeeee pro open shape seen 57 times, reply 2,5 played 82%
eeeee
eeWWW
eWBBe
eeeeB
AN
25B9.
eeeee pro open shape seen 57 times, reply 3,2 played 50%
eeeee
eBWeB
eeeee
eWeWE
AN
32B9.
eeeee pro open shape seen 57 times, reply 2,5 played 45%
eeeee
eBWeB
eWBeB
eeeeE
AN
25B8:14B7:32B7.
eeeee pro open shape seen 57 times, reply 2,4 played 71%
eeeee
eBWeW
eeeWB
eeeeB
AN
24B9.
eeeee pro edge shape seen 57 times, reply 2,4 played 59%
eeeee
eWeee
eeBee
eBWWE
EN
24B9:33B8.
eeeee pro edge shape seen 57 times, reply 4,3 played 63%
eeeee
eWWee
eeBee
eeeeE
EN
43B9:54B7.
eeeee pro open shape seen 57 times, reply 1,4 played 96%
eeeee
eWWWe
eeBee
BeBeB
AN
14B9.
eeeee pro open shape seen 57 times, reply 1,4 played 50%
eeeee
eWWWe
eeBBe
eBeeE
AN
14B9:54B7.
eeeee pro open shape seen 57 times, reply 2,3 played 49%
eeeee
BeWeW
eeeee
eBeeE
AN
23B8.
eeeee pro open shape seen 57 times, reply 3,2 played 89%
eeeee
BeWBB
eeWWe
eeeeE
AN
32B9.
eeeee pro open shape seen 57 times, reply 2,3 played 31%
eeeeB
eeWee
eBWBe
eeBWW
AN
23B8:43B7.
eeeee pro open shape seen 57 times, reply 4,2 played 40%
eeeeB
eeWee
eBWBB
eeBWW
AN
42B8:23B8.
eeeee pro open shape seen 57 times, reply 3,4 played 75%
eeeeB
eeWee
BeeBe
eeeeE
AN
34B9.
eeeee pro open shape seen 57 times, reply 2,3 played 43%
eeeeB
eeWeB
eBeWW
eeeeE
AN
23B8:51B7.
eeeee pro open shape seen 57 times, reply 2,5 played 89%
eeeeB
eBWee
BWeWe
eeeeE
AN
25B9.
eeeee pro open shape seen 57 times, reply 3,4 played 84%
eeeeW
eeWee
eBeBe
WWBeE
AN
34B9.
eeeee pro open shape seen 57 times, reply 4,2 played 87%
eeeeW
eeWBB
eBWWW
eeBBB
AN
42B9.
eeeee pro open shape seen 57 times, reply 2,3 played 42%
eeeeW
eeWBW
eBWWB
eeBBB
AN
23B8:42B7.
eeeee pro open shape seen 57 times, reply 3,4 played 85%
eeeeW
BeWWB
eeeBe
eeeeE
AN
34B9.
eeeee pro open shape seen 57 times, reply 2,3 played 42%
eeeBe
eeWee
eBWBe
eWBeE
AN
23B8:43B7:15B7.
eeeee pro open shape seen 57 times, reply 3,2 played 29%
eeeBe
eeWee
Beeee
BWeeE
AN
32B7:43B7:12B7.
eeeee pro open shape seen 57 times, reply 4,3 played 68%
eeeBe
eeWee
WeeBe
WeeeE
AN
43B9.
eeeee pro open shape seen 57 times, reply 3,2 played 71%
eeeBe
eeWWB
eeeBW
WeeeW
AN
32B9.
eeeee pro open shape seen 57 times, reply 3,2 played 73%
eeeBe
eBWee
eeWeW
eWeeE
AN
32B9:15B7.
eeeee pro open shape seen 57 times, reply 3,2 played 68%
eeeBe
eBWWe
eeeee
eBeWE
AN
32B9:22B7.
eeeee pro open shape seen 57 times, reply 4,4 played 92%
eeeWe
eWWBe
eeeee
eeBeE
AN
44B9.
eeeee pro edge shape seen 57 times, reply 2,2 played 100%
eeBee
eWBWW
eWBBe
eWBBW
EN
22B9.
eeeee pro open shape seen 57 times, reply 2,2 played 31%
eeBee
eWWeB
eeeee
eeeeB
AN
22B8:43B7:42B7:51B7.
eeeee pro open shape seen 57 times, reply 2,2 played 89%
eeBeB
eeWee
BBWeW
eWeeE
AN
22B9.
eeeee pro edge shape seen 57 times, reply 2,2 played 89%
eeBeB
eWeee
eeWee
eeeeE
EN
22B9.
eeeee pro edge shape seen 57 times, reply 4,2 played 43%
eeWee
eWBBe
eeeeB
eeWeE
EN
42B8:24B8.
eeeee pro edge shape seen 57 times, reply 3,4 played 66%
eeWee
eWBWW
eeeBB
eeBeE
EN
34B9:24B8.
eeeee pro edge shape seen 57 times, reply 3,3 played 87%
eBeWe
eWeee
eeeWe
eeBBB
EN
33B9.
eeeee pro corner shape seen 57 times, reply 3,2 played 89%
eWeee
eBWeW
eeBWe
eeBeE
CN
32B9.
eeeee pro edge shape seen 57 times, reply 1,4 played 54%
eWeee
WBWWe
eeBBW
eBeeE
EN
14B9:24B8.
eeeee pro corner shape seen 57 times, reply 4,2 played 40%
eWBee
eWBWe
eWBWe
eBWWE
CN
42B8:14B7:55B7.
eeeWW pro edge shape seen 57 times, reply 2,4 played 100%
eeBWB
eWWBB
eeBee
eeWeE
EN
24B9.
eeeee pro open shape seen 56 times, reply 2,3 played 44%
eeeee
eeWee
eeeeW
eBeeW
AN
23B8.
eeeee pro open shape seen 56 times, reply 4,3 played 51%
eeeee
eeWee
eeWBW
eeeeB
AN
43B9:35B7.
eeeee pro open shape seen 56 times, reply 4,3 played 71%
eeeee
eeWee
eBWBW
WWBeW
AN
43B9:45B7.
eeeee pro open shape seen 56 times, reply 4,2 played 44%
eeeee
eeWee
eWeBB
eeeeE
AN
42B8:43B7.
eeeee pro open shape seen 56 times, reply 5,2 played 30%
eeeee
eeWeB
eeeeB
BeWeB
AN
52B8:13B7.
eeeee pro open shape seen 56 times, reply 4,2 played 30%
eeeee
eeWBe
eeBWB
eeBWB
AN
42B8:23B7:32B7.
eeeee pro open shape seen 56 times, reply 4,2 played 41%
eeeee
eeWBe
eeWBe
BeeWE
AN
42B8:32B8.
eeeee pro open shape seen 56 times, reply 4,2 played 57%
eeeee
eeWBe
eeWBW
eeBWW
AN
42B9:32B7.
eeeee pro open shape seen 56 times, reply 5,4 played 69%
eeeee
eeWBe
eWeWe
eeWBE
AN
54B9:42B8.
eeeee pro open shape seen 56 times, reply 3,2 played 80%
eeeee
eeWBB
eeeWB
BeWeW
AN
32B9.
eeeee pro open shape seen 56 times, reply 3,2 played 66%
eeeee
eeWBB
eeBWe
eeWWE
AN
32B9:24B7.
eeeee pro open shape seen 56 times, reply 3,2 played 37%
eeeee
eeWBB
eWeWW
eeeWB
AN
32B8:41B8.
eeeee pro open shape seen 56 times, reply 4,2 played 92%
eeeee
eeWBW
eeWBB
eeBWW
AN
42B9.
eeeee pro open shape seen 56 times, reply 4,2 played 89%
eeeee
eeWBW
eBWWB
WWBBB
AN
42B9.
eeeee pro open shape seen 56 times, reply 2,3 played 35%
eeeee
eeWWe
WWBee
BBBeE
AN
23B8:12B7:22B7.
eeeee pro open shape seen 56 times, reply 2,2 played 46%
eeeee
eBWeW
eeWeB
eeeeE
AN
22B8:24B7.
eeeee pro open shape seen 56 times, reply 3,4 played 37%
eeeee
eBWeW
BWeee
WeeeE
AN
34B8:22B7:32B7.
eeeee pro edge shape seen 56 times, reply 3,3 played 92%
eeeee
eWeWe
eBeee
eeBWW
EN
33B9.
eeeee pro open shape seen 56 times, reply 4,4 played 46%
eeeee
eWWeW
eeBee
eWeeE
AN
44B8:54B8.
eeeee pro open shape seen 56 times, reply 2,5 played 50%
eeeee
BWWWW
eBWBe
eeBeE
AN
25B9:15B7.
eeeee pro open shape seen 56 times, reply 4,4 played 23%
eeeeB
eeWee
Beeee
eeWeE
AN
44B7.
eeeee pro open shape seen 56 times, reply 4,4 played 71%
eeeeB
eeWee
WWBee
BBeeE
AN
44B9:43B7.
eeeee pro open shape seen 56 times, reply 4,5 played 51%
eeeeB
eeWeW
eWBWW
eWBeB
AN
45B9:23B8.
eeeee pro open shape seen 56 times, reply 3,4 played 76%
eeeeW
eeWeB
BeeBe
eeeeE
AN
34B9.
eeeee pro open shape seen 56 times, reply 3,4 played 91%
eeeeW
eWWee
eBeBe
eeeeE
AN
34B9.
eeeee pro open shape seen 56 times, reply 2,3 played 42%
eeeBe
eeWee
eBWee
eeBWE
AN
23B8:15B7.
eeeee pro open shape seen 56 times, reply 3,2 played 73%
eeeBe
eeWee
WeeeW
eeeeE
AN
32B9:43B7.
eeeee pro open shape seen 56 times, reply 3,2 played 39%
eeeBe
eeWWB
BeeeW
eeeeW
AN
32B8:52B7.
eeeee pro open shape seen 56 times, reply 4,3 played 94%
eeeBe
eWWee
eeBee
eWBeE
AN
43B9.
eeeee pro open shape seen 56 times, reply 4,4 played 98%
eeeWe
BeWBW
eeBeB
eeeeE
AN
44B9.
eeeee pro open shape seen 56 times, reply 2,2 played 62%
eeBee
eeWWe
eeeee
BeBeW
AN
22B9.
eeeee pro edge shape seen 56 times, reply 2,5 played 92%
eeBee
eWeee
eBWWW
eeBBW
EN
25B9.
eeeee pro edge shape seen 56 times, reply 4,2 played 50%
eeBee
eWWeB
eWBBe
eWeeE
EN
42B9:52B8.
eeeee pro open shape seen 56 times, reply 1,4 played 30%
eeBee
eWWWe
eeeeW
eeBeE
AN
14B8:15B7.
eeeee pro edge shape seen 56 times, reply 2,2 played 92%
eeBBe
eWeWe
eeWee
eeBWW
EN
22B9.
eeeee pro open shape seen 56 times, reply 4,3 played 89%
eeBWe
eeWee
eeeBe
WeeeE
AN
43B9.
eeeee pro open shape seen 56 times, reply 4,1 played 44%
eeBWe
eWWBe
eeeee
eeWeE
AN
41B8:52B8.
eeeee pro edge shape seen 56 times, reply 2,4 played 58%
eeWee
eWBBe
eeeee
eeeWE
EN
24B9:42B8.
eeeee pro edge shape seen 56 times, reply 2,4 played 98%
eeWWW
eWBBB
eeeee
eeeBE
EN
24B9.
eeeee pro corner shape seen 56 times, reply 1,3 played 98%
WBWee
eWBWe
eBBWe
eeBWE
CN
13B9.
eeeBe pro edge shape seen 56 times, reply 3,2 played 44%
eeeee
eWeBe
eeeee
eeWeW
EN
32B8:21B7.
eeeee pro open shape seen 55 times, reply 1,5 played 34%
eeeee
eeWee
eeeWe
eeeBE
AN
15B8.
eeeee pro open shape seen 55 times, reply 2,3 played 27%
eeeee
eeWee
eeeWe
eBWeE
AN
23B7:13B7:24B7.
eeeee pro open shape seen 55 times, reply 2,4 played 83%
eeeee
eeWee
eeBWe
WWBBW
AN
24B9.
eeeee pro open shape seen 55 times, reply 2,3 played 45%
eeeee
eeWee
eBeeW
BeBeE
AN
23B8:32B7.
eeeee pro open shape seen 55 times, reply 2,3 played 38%
eeeee
eeWee
eBWeB
eBeWE
AN
23B8:53B7:12B7.
eeeee pro open shape seen 55 times, reply 5,5 played 32%
eeeee
eeWee
eWeWB
BWWBE
AN
55B8:43B8:53B7.
eeeee pro open shape seen 55 times, reply 3,5 played 100%
eeeee
eeWee
eWBWW
eeeBW
AN
35B9.
eeeee pro open shape seen 55 times, reply 2,4 played 45%
eeeee
eeWee
BeBWW
eeeBW
AN
24B8:23B7:25B7.
eeeee pro open shape seen 55 times, reply 2,3 played 87%
eeeee
eeWee
WeBWW
eeBeB
AN
23B9.
eeeee pro open shape seen 55 times, reply 1,5 played 18%
eeeee
eeWeB
eeeee
eeBeW
AN
15B7.
eeeee pro open shape seen 55 times, reply 5,2 played 21%
eeeee
eeWeB
eeeeB
BeWeE
AN
52B7:13B7.
eeeee pro open shape seen 55 times, reply 2,3 played 41%
eeeee
eeWeW
eeeee
BeBeB
AN
23B8:13B7.
eeeee pro open shape seen 55 times, reply 3,4 played 70%
eeeee
eeWeW
eeeBe
eeWBW
AN
34B9.
eeeee pro open shape seen 55 times, reply 1,5 played 58%
eeeee
eeWeW
eBWee
eWBeB
AN
15B9:14B8.
eeeee pro open shape seen 55 times, reply 3,2 played 38%
eeeee
eeWBe
eeeee
eWBBE
AN
32B8:42B7:24B7.
eeeee pro open shape seen 55 times, reply 3,2 played 41%
eeeee
eeWBe
eeeee
WeWBE
AN
32B8:42B7.
eeeee pro open shape seen 55 times, reply 4,2 played 41%
eeeee
eeWBe
eeBWW
BeBeE
AN
42B8:23B8.
eeeee pro open shape seen 55 times, reply 2,5 played 50%
eeeee
eeWBe
eeWBe
eeBeE
AN
25B9:45B7.
eeeee pro open shape seen 55 times, reply 1,4 played 47%
eeeee
eeWBe
eBWWB
WBBWB
AN
14B8:23B7:32B7.
eeeee pro open shape seen 55 times, reply 4,2 played 54%
eeeee
eeWBe
eWeWe
WeeeE
AN
42B9:53B7:54B7.
eeeee pro open shape seen 55 times, reply 3,2 played 45%
eeeee
eeWBe
BeWBe
eWeWB
AN
32B8:42B8.
eeeee pro open shape seen 55 times, reply 3,2 played 76%
eeeee
eeWBB
eeeWe
WeeWB
AN
32B9:24B7.
eeeee pro open shape seen 55 times, reply 2,3 played 47%
eeeee
eeWBB
eeBWW
eBeBW
AN
23B8:32B8.
eeeee pro open shape seen 55 times, reply 4,2 played 85%
eeeee
eeWBW
eeWBe
eeWBE
AN
42B9.
eeeee pro open shape seen 55 times, reply 3,4 played 54%
eeeee
eeWBW
eBeee
eeeWE
AN
34B9:44B7.
eeeee pro open shape seen 55 times, reply 2,3 played 41%
eeeee
eeWWe
eeBBe
BeeeE
AN
23B8:53B7.
eeeee pro open shape seen 55 times, reply 2,3 played 47%
eeeee
eeWWe
eeBWe
WeBWE
AN
23B8:24B7:14B7.
eeeee pro open shape seen 55 times, reply 2,3 played 94%
eeeee
eeWWe
eWBBe
WBBeE
AN
23B9.
eeeee pro open shape seen 55 times, reply 3,2 played 83%
eeeee
eBWeB
eWBee
eWBeE
AN
32B9.
eeeee pro open shape seen 55 times, reply 3,4 played 65%
eeeee
eBWeB
BWeee
WeeeE
AN
34B9:22B7.
eeeee pro open shape seen 55 times, reply 4,2 played 52%
eeeee
eBWBW
eeeWB
eWeeW
AN
42B9:34B8.
eeeee pro open shape seen 55 times, reply 2,2 played 63%
eeeee
eBWWe
eeeee
BeeeE
AN
22B9.
eeeee pro edge shape seen 55 times, reply 2,2 played 50%
eeeee
eWBee
eeeeB
eWWeE
EN
22B9:32B8.
eeeee pro edge shape seen 55 times, reply 4,3 played 83%
eeeee
eWBee
eeWBe
eeWWB
EN
43B9.
eeeee pro edge shape seen 55 times, reply 3,5 played 100%
eeeee
eWBee
eBWBB
eWeWB
EN
35B9.
eeeee pro edge shape seen 55 times, reply 2,2 played 56%
eeeee
eWBBe
eeWee
eeeBE
EN
22B9:44B7.
eeeee pro edge shape seen 55 times, reply 2,2 played 98%
eeeee
eWBBe
eeWBe
eeWeW
EN
22B9.
eeeee pro edge shape seen 55 times, reply 2,2 played 90%
eeeee
eWBBB
eeWWW
eeeeB
EN
22B9.
eeeee pro edge shape seen 55 times, reply 4,5 played 80%
eeeee
eWBWe
eWBWe
eBWeE
EN
45B9:32B7.
eeeee pro open shape seen 55 times, reply 5,4 played 50%
eeeee
eWWWe
eeBee
eeBeB
AN
54B9.
eeeee pro open shape seen 55 times, reply 1,5 played 45%
eeeee
eWWWe
eeBeW
eeeBW
AN
15B8:14B8.
eeeee pro open shape seen 55 times, reply 4,2 played 96%
eeeee
BeWBW
eeBWe
eeeeE
AN
42B9.
eeeee pro open shape seen 55 times, reply 2,3 played 49%
eeeeB
eeWee
eBWeW
eeBeW
AN
23B8.
eeeee pro open shape seen 55 times, reply 1,4 played 29%
eeeeW
eeWBW
eBWWB
eWBBB
AN
14B7:42B7:15B7:23B7.
eeeee pro open shape seen 55 times, reply 3,4 played 65%
eeeeW
eWWee
BBeee
eeeeE
AN
34B9:13B7.
eeeee pro open shape seen 55 times, reply 4,5 played 76%
eeeBe
eeWee
eBWee
eeBeE
AN
45B9.
eeeee pro open shape seen 55 times, reply 3,2 played 43%
eeeBe
eeWee
BeeWe
BeeeE
AN
32B8.
eeeee pro open shape seen 55 times, reply 4,3 played 67%
eeeBe
eeWee
Weeee
eeBeE
AN
43B9.
eeeee pro open shape seen 55 times, reply 1,5 played 40%
eeeWe
eWWee
WBeBe
eBeeE
AN
15B8:45B7.
eeeee pro open shape seen 55 times, reply 5,1 played 20%
eeBee
eWWWe
eeeee
BeBeW
AN
51B7.
eeeee pro open shape seen 55 times, reply 4,1 played 41%
eeBWe
eWWBe
eeeee
BeBeE
AN
41B8:52B7:22B7:44B7.
eeeee pro open shape seen 55 times, reply 2,4 played 69%
eeWeB
eBWee
eeeee
WeeeE
AN
24B9.
eeeee pro edge shape seen 55 times, reply 4,3 played 41%
eeWeB
eWBee
eeeee
eeeBE
EN
43B8:22B8.
eeeee pro edge shape seen 55 times, reply 2,4 played 98%
eeWWe
eWBee
eeeBe
eeeBE
EN
24B9.
eeeee pro open shape seen 55 times, reply 3,2 played 45%
eBeeB
eeWee
eWeeB
eeeeE
AN
32B8:41B8.
eeeee pro open shape seen 55 times, reply 1,4 played 56%
eBeWe
BWWee
eeeee
eeeeB
AN
14B9:12B7.
eeeee pro open shape seen 55 times, reply 4,4 played 96%
eWeWB
eeWBe
Weeee
eeBeE
AN
44B9.
eeeee pro edge shape seen 55 times, reply 2,4 played 94%
eWBee
eWBee
eeeee
eeeBE
EN
24B9.
eeeeB pro open shape seen 55 times, reply 2,4 played 29%
eeeee
eeWee
eeeee
WeBeE
AN
24B7.
eeeeB pro open shape seen 55 times, reply 2,2 played 23%
eeeee
eeWee
Beeee
eWeeE
AN
22B7.
eeeeB pro edge shape seen 55 times, reply 2,4 played 90%
eeWWB
eWBBW
eeeee
eeeBE
EN
24B9.
eeeee pro open shape seen 54 times, reply 2,3 played 46%
eeeee
eeWee
eeeeW
eBeWB
AN
23B8:13B7.
eeeee pro open shape seen 54 times, reply 2,4 played 16%
eeeee
eeWee
eeeeW
BeeBB
AN
24B7.
eeeee pro open shape seen 54 times, reply 4,3 played 31%
eeeee
eeWee
eeeBe
eWeeW
AN
43B8:34B7.
eeeee pro open shape seen 54 times, reply 4,3 played 51%
eeeee
eeWee
eeWBe
eWBBW
AN
43B9:54B8.
eeeee pro open shape seen 54 times, reply 2,3 played 96%
eeeee
eeWee
eBWBW
eBWWB
AN
23B9.
eeeee pro open shape seen 54 times, reply 4,4 played 98%
eeeee
eeWee
eWBeB
eBWBB
AN
44B9.
eeeee pro open shape seen 54 times, reply 2,5 played 62%
eeeee
eeWee
eWBeW
eeeBE
AN
25B9.
eeeee pro open shape seen 54 times, reply 3,4 played 20%
eeeee
eeWee
BeeeW
eeeBW
AN
34B7:22B7.
eeeee pro open shape seen 54 times, reply 4,3 played 90%
eeeee
eeWee
BBWBW
WWBeE
AN
43B9.
eeeee pro open shape seen 54 times, reply 3,5 played 27%
eeeee
eeWeB
eeWBW
eeeeE
AN
35B7:52B7.
eeeee pro open shape seen 54 times, reply 4,3 played 94%
eeeee
eeWeB
eWBWB
eeBBW
AN
43B9.
eeeee pro open shape seen 54 times, reply 2,3 played 31%
eeeee
eeWeW
eeeee
eBeBB
AN
23B8:14B7:13B7.
eeeee pro open shape seen 54 times, reply 2,4 played 64%
eeeee
eeWeW
eeBee
WeeeB
AN
24B9:23B7.
eeeee pro open shape seen 54 times, reply 2,3 played 79%
eeeee
eeWeW
eeBWe
eeBeW
AN
23B9.
eeeee pro open shape seen 54 times, reply 3,4 played 64%
eeeee
eeWeW
eBeBB
eeeeB
AN
34B9:43B7.
eeeee pro open shape seen 54 times, reply 2,3 played 77%
eeeee
eeWeW
eWBee
eWBeW
AN
23B9.
eeeee pro open shape seen 54 times, reply 2,4 played 90%
eeeee
eeWBe
eeBWB
BBWWW
AN
24B9.
eeeee pro open shape seen 54 times, reply 4,2 played 46%
eeeee
eeWBe
eeWee
BBWeE
AN
42B8:32B8.
eeeee pro open shape seen 54 times, reply 4,2 played 27%
eeeee
eeWBe
eWeee
eBWWE
AN
42B7:32B7.
eeeee pro open shape seen 54 times, reply 4,2 played 46%
eeeee
eeWBe
eWeeW
eeWeE
AN
42B8:44B7:32B7.
eeeee pro open shape seen 54 times, reply 1,2 played 64%
eeeee
eeWBe
BeWeB
eBeWB
AN
12B9:41B7.
eeeee pro open shape seen 54 times, reply 3,4 played 74%
eeeee
eeWBe
BBeWe
WeeeE
AN
34B9.
eeeee pro open shape seen 54 times, reply 4,2 played 29%
eeeee
eeWBe
WeWBe
eeBWE
AN
42B7:32B7:55B7.
eeeee pro open shape seen 54 times, reply 2,4 played 64%
eeeee
eeWBB
eeBWW
eBWeW
AN
24B9:45B8.
eeeee pro open shape seen 54 times, reply 2,5 played 88%
eeeee
eeWWe
eWBeW
eeeBE
AN
25B9.
eeeee pro open shape seen 54 times, reply 2,2 played 72%
eeeee
eBWeB
eeWee
BeeeB
AN
22B9:32B7.
eeeee pro open shape seen 54 times, reply 3,2 played 40%
eeeee
eBWeW
eWBeW
eeeeE
AN
32B8:14B7.
eeeee pro open shape seen 54 times, reply 3,2 played 96%
eeeee
eBWBB
eeWWB
eeeeE
AN
32B9.
eeeee pro open shape seen 54 times, reply 3,4 played 62%
eeeee
eBWWe
eeeBe
eeeeB
AN
34B9:24B8.
eeeee pro open shape seen 54 times, reply 2,4 played 98%
eeeee
eBWWe
eeBWe
eBWWE
AN
24B9.
eeeee pro open shape seen 54 times, reply 1,4 played 35%
eeeee
eBWWe
eWBee
eeeeW
AN
14B8:25B7:44B7.
eeeee pro edge shape seen 54 times, reply 2,2 played 98%
eeeee
eWBee
eeeeB
eeWBE
EN
22B9.
eeeee pro edge shape seen 54 times, reply 3,2 played 68%
eeeee
eWBee
eWBee
eWeBE
EN
32B9:22B7.
eeeee pro edge shape seen 54 times, reply 3,2 played 90%
eeeee
eWBee
eWBWe
eWWBB
EN
32B9.
eeeee pro edge shape seen 54 times, reply 3,2 played 100%
eeeee
eWBWW
eeWBW
eeeBB
EN
32B9.
eeeee pro edge shape seen 54 times, reply 4,3 played 42%
eeeee
eWWee
eeBee
eeBeE
EN
43B8:54B8.
eeeee pro edge shape seen 54 times, reply 1,5 played 96%
eeeee
eWWee
eBBWe
eWBWE
EN
15B9.
eeeee pro edge shape seen 54 times, reply 1,5 played 57%
eeeee
eWWWe
eeBWe
eeBWB
EN
15B9:25B7.
eeeee pro open shape seen 54 times, reply 1,4 played 50%
eeeee
BBWeW
eWeeW
eeeeE
AN
14B9:32B8.
eeeee pro open shape seen 54 times, reply 3,2 played 100%
eeeee
BBWBB
eWWWe
eeeeE
AN
32B9.
eeeee pro open shape seen 54 times, reply 4,2 played 81%
eeeee
WeWBW
eeeWB
eeeeB
AN
42B9:52B7.
eeeee pro edge shape seen 54 times, reply 1,2 played 98%
eeeee
WBBBB
eWWWe
eeeeE
EN
12B9.
eeeee pro open shape seen 54 times, reply 4,3 played 31%
eeeeB
eeWee
eWBeW
eeeeE
AN
43B8:44B7:23B7.
eeeee pro open shape seen 54 times, reply 2,3 played 42%
eeeeB
eeWWB
eBWBW
eeBBW
AN
23B8:13B8.
eeeee pro open shape seen 54 times, reply 3,2 played 55%
eeeeB
eBWee
eBWeW
eeeeE
AN
32B9:22B8.
eeeee pro open shape seen 54 times, reply 3,2 played 90%
eeeeB
BBWeB
WWeee
eeeeE
AN
32B9.
eeeee pro open shape seen 54 times, reply 4,3 played 92%
eeeBe
eeWee
Weeee
eeeBE
AN
43B9.
eeeee pro open shape seen 54 times, reply 3,2 played 85%
eeeBe
eBWee
eBWee
eBWeE
AN
32B9.
eeeee pro open shape seen 54 times, reply 2,5 played 38%
eeeBe
eBWeW
BWeWe
eeeeE
AN
25B8:32B8:22B7.
eeeee pro edge shape seen 54 times, reply 3,3 played 62%
eeeBe
eWeee
eeWBe
eeeeE
EN
33B9.
eeeee pro open shape seen 54 times, reply 4,3 played 70%
eeeBe
eWWee
BBeBe
eeeeE
AN
43B9.
eeeee pro open shape seen 54 times, reply 3,2 played 98%
eeeBe
BBWeB
WWWee
eeeeE
AN
32B9.
eeeee pro open shape seen 54 times, reply 3,2 played 55%
eeeBB
eeWWB
eWeeW
eeeeE
AN
32B9:55B7.
eeeee pro open shape seen 54 times, reply 3,2 played 87%
eeeBB
eBWBW
eeWWW
eeeeE
AN
32B9.
eeeee pro open shape seen 54 times, reply 4,3 played 85%
eeeBW
eeWeB
eWeBe
eeeeE
AN
43B9.
eeeee pro open shape seen 54 times, reply 2,4 played 100%
eeeWe
eBWee
eeBWe
eeWBE
AN
24B9.
eeeee pro edge shape seen 54 times, reply 2,5 played 83%
eeeWe
eWeee
eBWWe
eeBBE
EN
25B9.
eeeee pro edge shape seen 54 times, reply 3,3 played 88%
eeeWe
eWeWB
eeBBW
eeBWE
EN
33B9.
eeeee pro open shape seen 54 times, reply 4,2 played 96%
eeBee
eBWBW
eWeWe
eeWeE
AN
42B9.
eeeee pro open shape seen 54 times, reply 4,3 played 98%
eeBWe
eWWee
eeBee
eeeBE
AN
43B9.
eeeee pro open shape seen 54 times, reply 5,2 played 62%
eeWBe
eWWWB
WBeBe
eBeeE
AN
52B9.
eeeee pro open shape seen 54 times, reply 2,3 played 37%
eBeeW
eeWee
eBeBe
eeeeE
AN
23B8:43B7:34B7.
eeeee pro open shape seen 54 times, reply 2,4 played 53%
eBeWe
eeWee
eeeBe
BeeeE
AN
24B9:13B7:23B7.
eeeee pro edge shape seen 54 times, reply 3,4 played 87%
eBWee
eWBWW
eeeBB
eeBeE
EN
34B9.
eeeee pro open shape seen 54 times, reply 2,4 played 98%
eBWeB
BeWee
eeeee
WeeeE
AN
24B9.
eeeee pro corner shape seen 54 times, reply 2,3 played 70%
eWeBe
eeeBW
eBBWe
eBWWE
CN
23B9:52B7.
eeeBe pro edge shape seen 54 times, reply 1,3 played 50%
eeeee
eWWee
eBBee
eWBBB
EN
13B9:43B8.
eeeWe pro edge shape seen 54 times, reply 3,4 played 87%
eeWee
eWBeB
eeeee
eeWeE
EN
34B9.
eWeee pro corner shape seen 54 times, reply 1,1 played 90%
WBWee
BeBWe
eBBWe
eeBWE
CN
11B9.
eeeee pro open shape seen 53 times, reply 2,3 played 33%
eeeee
eeWee
eeeee
eBBBW
AN
23B8:43B7.
eeeee pro open shape seen 53 times, reply 1,3 played 30%
eeeee
eeWee
eeeeW
BeeBE
AN
13B8:24B7:44B7.
eeeee pro open shape seen 53 times, reply 1,3 played 28%
eeeee
eeWee
eeeeW
BeWeE
AN
13B7:24B7.
eeeee pro open shape seen 53 times, reply 4,2 played 26%
eeeee
eeWee
eeeBB
eeWWW
AN
42B7:52B7:34B7.
eeeee pro open shape seen 53 times, reply 4,3 played 66%
eeeee
eeWee
eeeWB
eWWBE
AN
43B9:53B7.
eeeee pro open shape seen 53 times, reply 4,4 played 45%
eeeee
eeWee
eeBeB
BBWeE
AN
44B8:24B8:45B7.
eeeee pro open shape seen 53 times, reply 2,4 played 66%
eeeee
eeWee
eeBWe
WWBWB
AN
24B9:23B7.
eeeee pro open shape seen 53 times, reply 3,5 played 39%
eeeee
eeWeB
eWeeB
eeeeB
AN
35B8:42B7.
eeeee pro open shape seen 53 times, reply 3,2 played 24%
eeeee
eeWeB
Beeee
WWeeE
AN
32B7.
eeeee pro open shape seen 53 times, reply 5,2 played 84%
eeeee
eeWeW
eBeee
eeWWB
AN
52B9.
eeeee pro open shape seen 53 times, reply 2,3 played 30%
eeeee
eeWeW
Beeee
eeeeW
AN
23B8:22B7.
eeeee pro open shape seen 53 times, reply 3,2 played 73%
eeeee
eeWBe
eeeee
eWWWW
AN
32B9:42B7.
eeeee pro open shape seen 53 times, reply 4,2 played 73%
eeeee
eeWBe
eeeWe
BeeeW
AN
42B9.
eeeee pro open shape seen 53 times, reply 3,2 played 52%
eeeee
eeWBe
eeWee
eBWBE
AN
32B9:42B7:44B7.
eeeee pro open shape seen 53 times, reply 4,2 played 43%
eeeee
eeWBe
eeWBW
eeeWE
AN
42B8:55B7:53B7.
eeeee pro open shape seen 53 times, reply 4,2 played 62%
eeeee
eeWBe
eeWBW
BeWWB
AN
42B9:53B7.
eeeee pro open shape seen 53 times, reply 3,4 played 92%
eeeee
eeWBe
eBeWe
BWWeE
AN
34B9.
eeeee pro open shape seen 53 times, reply 4,4 played 32%
eeeee
eeWBe
Beeee
eeWBE
AN
44B8:32B7:42B7.
eeeee pro open shape seen 53 times, reply 2,3 played 41%
eeeee
eeWBe
BeBWW
eeeBW
AN
23B8:24B8:32B7.
eeeee pro open shape seen 53 times, reply 2,4 played 66%
eeeee
eeWBe
BeBWW
eBWeE
AN
24B9:32B7.
eeeee pro open shape seen 53 times, reply 4,2 played 83%
eeeee
eeWBe
BeWWB
eeeeW
AN
42B9.
eeeee pro open shape seen 53 times, reply 3,2 played 81%
eeeee
eeWBB
eeeWe
eWeWB
AN
32B9.
eeeee pro open shape seen 53 times, reply 3,2 played 52%
eeeee
eeWBB
eeBWW
eeWWB
AN
32B9:24B7.
eeeee pro open shape seen 53 times, reply 4,2 played 73%
eeeee
eeWBW
eeWBB
eeWWW
AN
42B9.
eeeee pro open shape seen 53 times, reply 4,2 played 94%
eeeee
eeWBW
eeWBW
eeBWB
AN
42B9.
eeeee pro open shape seen 53 times, reply 4,2 played 94%
eeeee
eeWBW
BeeWB
eeeWE
AN
42B9.
eeeee pro open shape seen 53 times, reply 2,4 played 69%
eeeee
eeWWe
eeBBW
BeeWB
AN
24B9.
eeeee pro open shape seen 53 times, reply 3,5 played 98%
eeeee
eeWWB
eBWBB
eeeWE
AN
35B9.
eeeee pro open shape seen 53 times, reply 2,3 played 56%
eeeee
eeWWW
eWBWB
eeBBB
AN
23B9:25B7:14B7.
eeeee pro open shape seen 53 times, reply 2,2 played 84%
eeeee
eBWWe
eeeeB
eBWWB
AN
22B9.
eeeee pro open shape seen 53 times, reply 2,4 played 69%
eeeee
eBWWW
eeeBW
eeeBB
AN
24B9:34B7.
eeeee pro edge shape seen 53 times, reply 2,2 played 94%
eeeee
eWBee
eeeBe
eeWeW
EN
22B9.
eeeee pro edge shape seen 53 times, reply 3,2 played 41%
eeeee
eWBee
eWBWe
eBWWE
EN
32B8:22B7:43B7.
eeeee pro edge shape seen 53 times, reply 1,3 played 84%
eeeee
eWWeW
eBBee
eWBBB
EN
13B9.
eeeee pro open shape seen 53 times, reply 4,3 played 52%
eeeeB
eeWee
eWBee
eWBeE
AN
43B9.
eeeee pro open shape seen 53 times, reply 5,4 played 54%
eeeeB
eeWee
WeeWe
eeeeE
AN
54B9:31B7:32B7.
eeeee pro open shape seen 53 times, reply 5,4 played 45%
eeeeB
eeWeB
Weeee
eeeBE
AN
54B8.
eeeee pro open shape seen 53 times, reply 3,2 played 71%
eeeeB
eBWeB
eeeWW
eeeeE
AN
32B9:24B7.
eeeee pro open shape seen 53 times, reply 3,2 played 96%
eeeeB
eBWBe
eeWWe
eeeeE
AN
32B9.
eeeee pro open shape seen 53 times, reply 4,2 played 96%
eeeeB
BeWBW
eeeWW
eeeeE
AN
42B9.
eeeee pro open shape seen 53 times, reply 2,3 played 79%
eeeeW
eeWee
eeBWe
WeBeE
AN
23B9.
eeeee pro open shape seen 53 times, reply 4,5 played 60%
eeeeW
eeWee
eBWee
eeBeW
AN
45B9:23B7.
eeeee pro open shape seen 53 times, reply 4,2 played 86%
eeeeW
eeWBB
BeWWB
eeeBW
AN
42B9.
eeeee pro open shape seen 53 times, reply 4,4 played 100%
eeeBe
eeWee
eWBee
eBWBE
AN
44B9.
eeeee pro open shape seen 53 times, reply 4,3 played 50%
eeeBe
eeWee
Beeee
eeeBE
AN
43B9:25B7.
eeeee pro open shape seen 53 times, reply 4,3 played 71%
eeeBe
eeWee
WeBWe
eeeeE
AN
43B9.
eeeee pro open shape seen 53 times, reply 3,2 played 52%
eeeBe
eeWWB
BeeeW
eeeeE
AN
32B9.
eeeee pro open shape seen 53 times, reply 2,4 played 86%
eeeBe
eBWee
BeBWe
eBWeE
AN
24B9.
eeeee pro open shape seen 53 times, reply 3,2 played 98%
eeeBe
eBWBW
eeWWB
eeWBE
AN
32B9.
eeeee pro edge shape seen 53 times, reply 2,2 played 54%
eeeBe
eWBBe
eWWBW
eeeWB
EN
22B9:31B8.
eeeee pro open shape seen 53 times, reply 3,2 played 100%
eeeBe
BBWee
BWWBe
WBWeE
AN
32B9.
eeeee pro open shape seen 53 times, reply 2,5 played 32%
eeeWe
eWWee
eBWee
eeBeE
AN
25B8:15B7:45B7:14B7.
eeeee pro edge shape seen 53 times, reply 1,3 played 71%
eeeWW
eWWeB
eBBBe
eeeeE
EN
13B9.
eeeee pro open shape seen 53 times, reply 2,3 played 98%
eeBee
eeWeW
WeeeW
eeeeE
AN
23B9.
eeeee pro open shape seen 53 times, reply 1,2 played 62%
eeBee
eeWWe
WWWBe
BBBBE
AN
12B9:42B8.
eeeee pro open shape seen 53 times, reply 5,2 played 39%
eeBee
eWWWe
eeWBB
eeeWB
AN
52B8:25B7:53B7.
eeeee pro open shape seen 53 times, reply 2,2 played 100%
eeBBe
WBWBe
BWeWW
eeWeE
AN
22B9.
eeeee pro open shape seen 53 times, reply 4,3 played 64%
eeBWe
eWWee
eeeBe
eeWBE
AN
43B9:52B8.
eeeee pro edge shape seen 53 times, reply 2,1 played 54%
eeWeB
eWBBe
eeeee
eeWeE
EN
21B9:41B7:24B7.
eeeee pro open shape seen 53 times, reply 3,2 played 100%
eBeeB
BeWee
WeeWe
eeeeE
AN
32B9.
eeeee pro open shape seen 53 times, reply 2,3 played 50%
eBeBe
eeWee
eBeWe
eeBWE
AN
23B9:32B8.
eeeee pro open shape seen 53 times, reply 2,4 played 66%
eWeeW
eBWee
eeeee
WeeeE
AN
24B9:12B7.
eeeee pro edge shape seen 53 times, reply 3,1 played 92%
eWBee
eWWBB
eWBBe
eWeeE
EN
31B9.
eeeeW pro open shape seen 53 times, reply 4,4 played 45%
eeeee
eeWee
WWBee
BBeeE
AN
44B8:43B8.
eeBWe pro edge shape seen 53 times, reply 3,3 played 54%
eBWee
eWeee
eeeee
eeWeE
EN
33B9:21B7.
eeBWe pro edge shape seen 53 times, reply 2,1 played 71%
eBWWe
eWeee
eeeee
eeWeE
EN
21B9.
eeeee pro open shape seen 52 times, reply 4,4 played 26%
eeeee
eeWee
eeeeB
eeBeW
AN
44B7:23B7.
eeeee pro open shape seen 52 times, reply 2,4 played 51%
eeeee
eeWee
eeBee
eWWBB
AN
24B9:43B7.
eeeee pro open shape seen 52 times, reply 3,5 played 42%
eeeee
eeWee
eeBWe
WWeeE
AN
35B8.
eeeee pro open shape seen 52 times, reply 2,4 played 51%
eeeee
eeWee
eeBWW
eWeBE
AN
24B9:23B8.
eeeee pro open shape seen 52 times, reply 2,4 played 100%
eeeee
eeWee
eeBWW
BeWBW
AN
24B9.
eeeee pro open shape seen 52 times, reply 4,3 played 76%
eeeee
eeWee
eeWBW
eeeBB
AN
43B9.
eeeee pro open shape seen 52 times, reply 4,3 played 65%
eeeee
eeWee
eeWBW
eeWBB
AN
43B9:52B7.
eeeee pro open shape seen 52 times, reply 5,3 played 34%
eeeee
eeWee
eBWeB
eBeWW
AN
53B8:23B7:12B7.
eeeee pro open shape seen 52 times, reply 2,3 played 84%
eeeee
eeWee
eBWBB
eBBWE
AN
23B9.
eeeee pro open shape seen 52 times, reply 2,3 played 50%
eeeee
eeWee
eWBWW
eWBBE
AN
23B9:55B8.
eeeee pro open shape seen 52 times, reply 1,2 played 21%
eeeee
eeWee
BeeeW
eeBeE
AN
12B7:34B7.
eeeee pro open shape seen 52 times, reply 2,3 played 78%
eeeee
eeWee
WeBWW
eeBWB
AN
23B9.
eeeee pro open shape seen 52 times, reply 3,5 played 26%
eeeee
eeWeB
eeeee
BeeeB
AN
35B7.
eeeee pro open shape seen 52 times, reply 2,5 played 50%
eeeee
eeWeB
eeeBe
eeBeE
AN
25B9:24B8.
eeeee pro open shape seen 52 times, reply 4,3 played 92%
eeeee
eeWeB
eWeBW
eeeBW
AN
43B9.
eeeee pro open shape seen 52 times, reply 3,4 played 50%
eeeee
eeWeB
WeeeB
eeeeB
AN
34B9:42B7.
eeeee pro open shape seen 52 times, reply 4,4 played 28%
eeeee
eeWeW
eeeeB
BeeeE
AN
44B7:43B7:35B7.
eeeee pro open shape seen 52 times, reply 2,3 played 53%
eeeee
eeWeW
eBeee
BeeeE
AN
23B9.
eeeee pro open shape seen 52 times, reply 2,4 played 69%
eeeee
eeWBe
eeBWB
eWBWW
AN
24B9.
eeeee pro open shape seen 52 times, reply 3,2 played 32%
eeeee
eeWBe
eeBWW
BeeeE
AN
32B8:23B7:35B7:24B7.
eeeee pro open shape seen 52 times, reply 4,2 played 82%
eeeee
eeWBe
eeWBe
WeWBW
AN
42B9.
eeeee pro open shape seen 52 times, reply 3,4 played 51%
eeeee
eeWBe
Beeee
eeeeB
AN
34B9.
eeeee pro open shape seen 52 times, reply 3,2 played 34%
eeeee
eeWBe
BeWee
BWeeE
AN
32B8:42B8:44B7.
eeeee pro open shape seen 52 times, reply 4,4 played 78%
eeeee
eeWBe
BWBeB
eeWBE
AN
44B9.
eeeee pro open shape seen 52 times, reply 3,2 played 38%
eeeee
eeWBB
eeeWW
eBeeE
AN
32B8:51B7:34B7.
eeeee pro open shape seen 52 times, reply 2,3 played 67%
eeeee
eeWBB
eeBWe
eBeWE
AN
23B9.
eeeee pro open shape seen 52 times, reply 3,2 played 30%
eeeee
eeWBB
eeWWW
eBeeE
AN
32B8:41B7:13B7.
eeeee pro open shape seen 52 times, reply 4,2 played 71%
eeeee
eeWBW
eeWBB
eeeeE
AN
42B9.
eeeee pro open shape seen 52 times, reply 2,3 played 92%
eeeee
eeWWe
eWBBe
eeBeE
AN
23B9.
eeeee pro open shape seen 52 times, reply 2,3 played 73%
eeeee
eeWWe
BeBBe
eeeeE
AN
23B9.
eeeee pro open shape seen 52 times, reply 1,4 played 100%
eeeee
eBWeW
eWBBW
eBWWB
AN
14B9.
eeeee pro open shape seen 52 times, reply 3,2 played 38%
eeeee
eBWeW
BWeee
eWeeE
AN
32B8:22B7:13B7.
eeeee pro open shape seen 52 times, reply 3,2 played 94%
eeeee
eBWBB
eeWeW
eeeeE
AN
32B9.
eeeee pro open shape seen 52 times, reply 3,2 played 92%
eeeee
eBWBB
eeWBW
eeeWE
AN
32B9.
eeeee pro open shape seen 52 times, reply 3,2 played 100%
eeeee
eBWBB
eeWWW
eeeeW
AN
32B9.
eeeee pro open shape seen 52 times, reply 4,2 played 94%
eeeee
eBWBW
eeWBW
eeeWB
AN
42B9.
eeeee pro open shape seen 52 times, reply 2,4 played 75%
eeeee
eBWWe
eeeBW
BeeBE
AN
24B9.
eeeee pro open shape seen 52 times, reply 2,4 played 63%
eeeee
eBWWW
eeeBB
eeBeE
AN
24B9:34B7:22B7.
eeeee pro edge shape seen 52 times, reply 3,2 played 88%
eeeee
eWBee
eWWBe
eBWBE
EN
32B9.
eeeee pro edge shape seen 52 times, reply 3,2 played 76%
eeeee
eWBWe
eWWBB
eBBWE
EN
32B9.
eeeee pro edge shape seen 52 times, reply 4,3 played 57%
eeeee
eWWee
eeBee
eeeBE
EN
43B9:24B7.
eeeee pro open shape seen 52 times, reply 4,5 played 36%
eeeee
BeWeW
eeeWB
eeeeE
AN
45B8:42B7.
eeeee pro open shape seen 52 times, reply 4,2 played 100%
eeeee
BeWBW
eeeWB
eeeWB
AN
42B9.
eeeee pro open shape seen 52 times, reply 3,4 played 53%
eeeee
BeWWB
eeeBe
eeeeE
AN
34B9:52B7:54B7.
eeeee pro open shape seen 52 times, reply 2,3 played 71%
eeeee
BeWWW
eeBBW
eeeeE
AN
23B9:24B7.
eeeee pro open shape seen 52 times, reply 3,4 played 23%
eeeeB
eeWeB
Beeee
eeeeE
AN
34B7:23B7.
eeeee pro open shape seen 52 times, reply 5,4 played 78%
eeeeB
eBWBW
eeeWe
eeeeW
AN
54B9:42B7.
eeeee pro edge shape seen 52 times, reply 2,2 played 44%
eeeeB
eWBeW
eeeee
eeWeE
EN
22B8:32B8.
eeeee pro open shape seen 52 times, reply 3,2 played 65%
eeeeB
BeWee
eeeeB
eeeeE
AN
32B9.
eeeee pro open shape seen 52 times, reply 4,5 played 46%
eeeeW
eeWBW
eBeWB
eeeeB
AN
45B8:42B7:34B7.
eeeee pro open shape seen 52 times, reply 3,2 played 28%
eeeBe
eeWee
eeeee
BeeeW
AN
32B7:43B7:13B7.
eeeee pro open shape seen 52 times, reply 2,5 played 40%
eeeBe
eeWee
eBeWe
eeWeE
AN
25B8:12B7:21B7.
eeeee pro open shape seen 52 times, reply 3,2 played 73%
eeeBe
eBWee
BWeWe
eWeeE
AN
32B9:22B7.
eeeee pro open shape seen 52 times, reply 5,3 played 94%
eeBee
eeWBe
WeeWB
WeWeE
AN
53B9.
eeeee pro edge shape seen 52 times, reply 4,4 played 96%
eeWee
eWeee
eBWee
eeBeE
EN
44B9.
eeeee pro open shape seen 52 times, reply 5,2 played 96%
eeWBe
BeWWB
WWWBe
eeBBE
AN
52B9.
eeeee pro open shape seen 52 times, reply 4,4 played 73%
eeWWB
WeWBe
eeBee
WeeeE
AN
44B9.
eeeee pro edge shape seen 52 times, reply 2,1 played 55%
eBWee
eWeee
eeeee
eeeWE
EN
21B9:31B7.
eeeee pro corner shape seen 52 times, reply 2,5 played 61%
eWeee
eBWWe
eeBBW
eeeeE
CN
25B9:24B8.
eeeee pro edge shape seen 52 times, reply 2,1 played 100%
BWBee
WeWBe
eWWBe
eeWBE
EN
21B9.
eeeWe pro edge shape seen 52 times, reply 2,4 played 94%
eeWee
eWBBe
eeeee
eeWeE
EN
24B9.
eeWee pro edge shape seen 52 times, reply 2,4 played 100%
eeeee
eWeee
eeBBe
eBWWE
EN
24B9.
eeeee pro open shape seen 51 times, reply 4,4 played 52%
eeeee
eeWee
eeeeB
WWBBW
AN
44B9:43B8.
eeeee pro open shape seen 51 times, reply 4,3 played 29%
eeeee
eeWee
eeeBe
BWWWB
AN
43B7:13B7.
eeeee pro open shape seen 51 times, reply 2,3 played 56%
eeeee
eeWee
eBeeW
eeeWB
AN
23B9.
eeeee pro open shape seen 51 times, reply 2,3 played 56%
eeeee
eeWee
eBeeW
WBWWB
AN
23B9:14B8.
eeeee pro open shape seen 51 times, reply 1,4 played 84%
eeeee
eeWee
eWBeW
eBWWE
AN
14B9.
eeeee pro open shape seen 51 times, reply 2,3 played 94%
eeeee
eeWee
eWBBB
BBWWW
AN
23B9.
eeeee pro open shape seen 51 times, reply 3,5 played 88%
eeeee
eeWee
eWBWW
eBeBB
AN
35B9.
eeeee pro open shape seen 51 times, reply 2,3 played 60%
eeeee
eeWee
WeBWW
eeBBE
AN
23B9:55B7.
eeeee pro open shape seen 51 times, reply 5,1 played 23%
eeeee
eeWeB
eBeWB
eeeWB
AN
51B7:12B7.
eeeee pro open shape seen 51 times, reply 2,3 played 90%
eeeee
eeWeB
eBWee
eBWBE
AN
23B9.
eeeee pro open shape seen 51 times, reply 4,2 played 33%
eeeee
eeWeW
eeeee
eWeBE
AN
42B8:54B7.
eeeee pro open shape seen 51 times, reply 3,2 played 52%
eeeee
eeWBe
eeeee
eWWeB
AN
32B9:42B8.
eeeee pro open shape seen 51 times, reply 5,4 played 96%
eeeee
eeWBe
eeeWe
WWWBE
AN
54B9.
eeeee pro open shape seen 51 times, reply 4,2 played 64%
eeeee
eeWBe
eeWee
eeBWE
AN
42B9.
eeeee pro open shape seen 51 times, reply 4,2 played 60%
eeeee
eeWBe
eWeee
eWBeB
AN
42B9.
eeeee pro open shape seen 51 times, reply 3,2 played 41%
eeeee
eeWBe
Beeee
eeWWE
AN
32B8:42B8.
eeeee pro open shape seen 51 times, reply 2,3 played 100%
eeeee
eeWBe
WBBWe
BWWeE
AN
23B9.
eeeee pro open shape seen 51 times, reply 3,2 played 45%
eeeee
eeWBe
WWeee
WBBeE
AN
32B8:42B8.
eeeee pro open shape seen 51 times, reply 5,2 played 41%
eeeee
eeWBW
eeWee
eeeeE
AN
52B8:42B8.
eeeee pro open shape seen 51 times, reply 4,2 played 94%
eeeee
eeWBW
BeeWB
eeeeB
AN
42B9.
eeeee pro open shape seen 51 times, reply 2,4 played 62%
eeeee
eeWWe
eeBWB
WeBBW
AN
24B9:23B7.
eeeee pro open shape seen 51 times, reply 3,5 played 62%
eeeee
eeWWe
eWBBe
eeeWE
AN
35B9:54B7:25B7.
eeeee pro open shape seen 51 times, reply 3,2 played 84%
eeeee
eBWeB
eeeee
WeWeE
AN
32B9.
eeeee pro open shape seen 51 times, reply 2,4 played 50%
eeeee
eBWeW
eeeee
eeWeE
AN
24B9:32B7.
eeeee pro open shape seen 51 times, reply 1,4 played 100%
eeeee
eBWeW
eWBBW
BBWWB
AN
14B9.
eeeee pro open shape seen 51 times, reply 2,2 played 98%
eeeee
eBWWe
eBWee
WWBBE
AN
22B9.
eeeee pro open shape seen 51 times, reply 2,2 played 86%
eeeee
eBWWe
BWeee
BWeeE
AN
22B9.
eeeee pro open shape seen 51 times, reply 3,4 played 60%
eeeee
eBWWB
eeeBW
eBeBW
AN
34B9:24B8.
eeeee pro open shape seen 51 times, reply 1,5 played 41%
eeeee
eBWWB
eeWeB
eeeeE
AN
15B8:24B7:14B7.
eeeee pro edge shape seen 51 times, reply 3,3 played 23%
eeeee
eWeee
eeeee
eeBeE
EN
33B7:24B7:44B7.
eeeee pro edge shape seen 51 times, reply 2,4 played 39%
eeeee
eWeBe
eeBee
eeBWE
EN
24B8:33B8.
eeeee pro edge shape seen 51 times, reply 3,2 played 86%
eeeee
eWBee
eWeee
eBWWW
EN
32B9.
eeeee pro edge shape seen 51 times, reply 2,2 played 70%
eeeee
eWBeB
eWBee
eeWeE
EN
22B9:45B7.
eeeee pro edge shape seen 51 times, reply 2,4 played 45%
eeeee
eWWBe
eeBee
eeeeE
EN
24B8:42B7.
eeeee pro open shape seen 51 times, reply 2,4 played 54%
eeeee
eWWWe
eeBBW
eeeeB
AN
24B9:15B7.
eeeee pro open shape seen 51 times, reply 3,4 played 21%
eeeee
BeWeB
eeeee
eeeBE
AN
34B7:43B7:24B7.
eeeee pro open shape seen 51 times, reply 3,2 played 80%
eeeee
BBWeW
WWeeW
eeeeE
AN
32B9.
eeeee pro open shape seen 51 times, reply 4,5 played 27%
eeeeB
eeWee
eBWee
eeBeW
AN
45B7:23B7:53B7.
eeeee pro open shape seen 51 times, reply 2,3 played 43%
eeeeB
eeWWB
eBeBW
eeeBW
AN
23B8:41B7.
eeeee pro open shape seen 51 times, reply 4,2 played 100%
eeeeB
eBWBW
eeeWB
eeeWE
AN
42B9.
eeeee pro open shape seen 51 times, reply 3,2 played 39%
eeeeB
BeWee
eeeee
WeeeE
AN
32B8:24B7.
eeeee pro open shape seen 51 times, reply 5,4 played 100%
eeeeB
BeWBW
eeeWe
eWeeW
AN
54B9.
eeeee pro edge shape seen 51 times, reply 1,2 played 82%
eeeeB
WBBBW
eWWWW
eeeeE
EN
12B9.
eeeee pro open shape seen 51 times, reply 4,3 played 62%
eeeeW
eeWee
WeBee
eeeeE
AN
43B9:44B7.
eeeee pro open shape seen 51 times, reply 4,3 played 64%
eeeBe
eeWee
eeeBe
WWeeE
AN
43B9.
eeeee pro open shape seen 51 times, reply 3,2 played 96%
eeeBe
eBWeB
eeWee
eeeWE
AN
32B9.
eeeee pro open shape seen 51 times, reply 3,2 played 92%
eeeBe
eBWWe
eeeee
eBWeE
AN
32B9.
eeeee pro edge shape seen 51 times, reply 5,3 played 90%
eeeBe
eWBWe
eeWBe
eeeeE
EN
53B9.
eeeee pro open shape seen 51 times, reply 3,2 played 58%
eeeBe
BeWee
eeeee
eeeeW
AN
32B9.
eeeee pro open shape seen 51 times, reply 3,2 played 39%
eeeBW
eeWWB
BeeBe
eeeeE
AN
32B8:34B7:51B7.
eeeee pro open shape seen 51 times, reply 2,5 played 41%
eeeWe
eeWee
eWBWe
eeBWE
AN
25B8:23B8.
eeeee pro edge shape seen 51 times, reply 2,4 played 78%
eeeWe
eWeee
eeBeB
eeeeE
EN
24B9.
eeeee pro edge shape seen 51 times, reply 3,5 played 98%
eeeWe
eWeWe
eBWBe
eeeBE
EN
35B9.
eeeee pro open shape seen 51 times, reply 3,5 played 100%
eeeWe
BWWee
WBWBe
eBeeE
AN
35B9.
eeeee pro edge shape seen 51 times, reply 2,2 played 70%
eeBee
eWeBe
eeWBe
eeeeE
EN
22B9:35B7.
eeeee pro open shape seen 51 times, reply 1,5 played 19%
eeBee
eWWWe
eeeee
eeBBB
AN
15B7:51B7:14B7.
eeeee pro open shape seen 51 times, reply 4,1 played 35%
eeBWe
eeWBe
eeWee
BeeeE
AN
41B8:52B7:22B7.
eeeee pro open shape seen 51 times, reply 4,3 played 86%
eeBWe
eWWee
eeeBe
eeBeE
AN
43B9.
eeeee pro edge shape seen 51 times, reply 4,1 played 84%
eeBWe
eWWBB
eWBWe
eeeeE
EN
41B9.
eeeee pro edge shape seen 51 times, reply 4,5 played 54%
eeWee
eWeWe
eeWBe
eeBeE
EN
45B9:24B8.
eeeee pro edge shape seen 51 times, reply 4,2 played 74%
eBeee
eWeee
eeWWe
eeBWE
EN
42B9.
eeeeB pro open shape seen 51 times, reply 5,3 played 15%
eeeee
eeWee
Weeee
eeBeE
AN
53B7:43B7.
eeeeW pro open shape seen 51 times, reply 2,3 played 80%
eeeee
eeWeW
WeBWe
eeeBB
AN
23B9.
eeeWe pro edge shape seen 51 times, reply 2,4 played 98%
eeeeW
eWeBW
eeWWB
eeBBE
EN
24B9.
eeBBe pro edge shape seen 51 times, reply 2,2 played 98%
eeWee
eWBee
eWBeB
eeWeE
EN
22B9.
eeeee pro open shape seen 50 times, reply 1,3 played 20%
eeeee
eeWee
eeeeB
BeWeW
AN
13B7.
eeeee pro open shape seen 50 times, reply 2,3 played 72%
eeeee
eeWee
eBWeB
eBWWB
AN
23B9.
eeeee pro open shape seen 50 times, reply 3,2 played 56%
eeeee
eeWBe
eeeee
BeWWW
AN
32B9:42B7.
eeeee pro open shape seen 50 times, reply 2,3 played 80%
eeeee
eeWBe
eeBWB
eBeWE
AN
23B9.
eeeee pro open shape seen 50 times, reply 4,2 played 52%
eeeee
eeWBe
eeBWB
eBeWB
AN
42B9:23B8.
eeeee pro open shape seen 50 times, reply 4,2 played 36%
eeeee
eeWBe
eBWBe
eeBWB
AN
42B8:32B8.
eeeee pro open shape seen 50 times, reply 5,5 played 84%
eeeee
eeWBe
eWeWB
eBWWE
AN
55B9:42B7.
eeeee pro open shape seen 50 times, reply 5,5 played 80%
eeeee
eeWBe
BeWee
eWeWE
AN
55B9.
eeeee pro open shape seen 50 times, reply 2,3 played 98%
eeeee
eeWBe
WBWWB
WBeBW
AN
23B9.
eeeee pro open shape seen 50 times, reply 2,3 played 74%
eeeee
eeWBB
eeBWW
eeBWB
AN
23B9.
eeeee pro open shape seen 50 times, reply 3,2 played 56%
eeeee
eeWBB
eBWBW
eeeWB
AN
32B9:35B7.
eeeee pro open shape seen 50 times, reply 4,5 played 50%
eeeee
eeWWe
eeBWe
eBWeE
AN
45B9:24B9.
eeeee pro open shape seen 50 times, reply 2,4 played 94%
eeeee
eeWWe
eeBWB
WeeBW
AN
24B9.
eeeee pro open shape seen 50 times, reply 2,3 played 44%
eeeee
eeWWe
eBWBB
eeBWW
AN
23B8:15B7:53B7.
eeeee pro open shape seen 50 times, reply 1,4 played 52%
eeeee
eeWWe
eWBee
eBeBE
AN
14B9:23B8.
eeeee pro open shape seen 50 times, reply 2,5 played 82%
eeeee
eeWWe
eWBeW
eeeBB
AN
25B9.
eeeee pro open shape seen 50 times, reply 2,3 played 28%
eeeee
eeWWe
BeBWe
eeeeE
AN
23B7:45B7:25B7.
eeeee pro open shape seen 50 times, reply 5,2 played 80%
eeeee
eeWWB
WeeBe
eeeeB
AN
52B9.
eeeee pro open shape seen 50 times, reply 3,2 played 62%
eeeee
eBWeB
eeeee
eBWeE
AN
32B9:24B7.
eeeee pro open shape seen 50 times, reply 3,2 played 40%
eeeee
eBWeB
WWeee
eeeeE
AN
32B8:22B7.
eeeee pro open shape seen 50 times, reply 3,2 played 36%
eeeee
eBWeW
eeeee
eeeWE
AN
32B8:34B7:24B7.
eeeee pro open shape seen 50 times, reply 4,3 played 44%
eeeee
eBWeW
WWBee
eeeeE
AN
43B8:13B7.
eeeee pro edge shape seen 50 times, reply 2,5 played 46%
eeeee
eWeeW
eBWWe
eeBeE
EN
25B8:45B8.
eeeee pro edge shape seen 50 times, reply 3,2 played 64%
eeeee
eWBee
eWeBe
eWBeE
EN
32B9:22B7.
eeeee pro edge shape seen 50 times, reply 2,2 played 88%
eeeee
eWBBe
eeWWB
eeWBW
EN
22B9.
eeeee pro edge shape seen 50 times, reply 2,2 played 100%
eeeee
eWBBB
eBWBW
eWWWE
EN
22B9.
eeeee pro open shape seen 50 times, reply 3,5 played 52%
eeeee
eWWeW
eBWBe
eeeeE
AN
35B9:54B7.
eeeee pro open shape seen 50 times, reply 3,4 played 42%
eeeee
BeWeW
eeeBe
eeeeE
AN
34B8:25B7:43B7.
eeeee pro open shape seen 50 times, reply 2,4 played 72%
eeeee
WeWeW
eeBeB
BeeeE
AN
24B9:43B7.
eeeee pro edge shape seen 50 times, reply 1,2 played 100%
eeeee
WBBee
eWeBe
eeWeE
EN
12B9.
eeeee pro open shape seen 50 times, reply 2,3 played 66%
eeeeB
eeWee
eBWeW
eeBWE
AN
23B9.
eeeee pro open shape seen 50 times, reply 2,3 played 28%
eeeeB
eeWee
eBWBe
eWBeE
AN
23B7:45B7:43B7.
eeeee pro open shape seen 50 times, reply 4,4 played 28%
eeeeB
eBWee
eWeeW
eeeeE
AN
44B7:22B7:32B7.
eeeee pro open shape seen 50 times, reply 3,2 played 66%
eeeeB
eBWeB
eeWeW
eeeeE
AN
32B9:22B7.
eeeee pro open shape seen 50 times, reply 2,3 played 38%
eeeeW
eeWee
eBWee
eeBWW
AN
23B8:15B8:25B7.
eeeee pro open shape seen 50 times, reply 4,2 played 86%
eeeeW
eBWBe
eeWeB
eeeeE
AN
42B9.
eeeee pro open shape seen 50 times, reply 2,4 played 42%
eeeeW
eBWBW
eeWWB
eeeeB
AN
24B8:42B8:32B7.
eeeee pro open shape seen 50 times, reply 4,3 played 78%
eeeBe
eeWee
eBWBe
eBBWW
AN
43B9.
eeeee pro open shape seen 50 times, reply 4,3 played 100%
eeeBe
eeWeB
WeBWB
eeBWW
AN
43B9.
eeeee pro open shape seen 50 times, reply 5,3 played 94%
eeeBe
eeWWe
eWWBe
eWBBE
AN
53B9.
eeeee pro edge shape seen 50 times, reply 3,3 played 70%
eeeBe
eWeee
eeeee
eeBeE
EN
33B9.
eeeee pro open shape seen 50 times, reply 4,3 played 84%
eeeBe
WeWee
eeeBe
eBeeE
AN
43B9.
eeeee pro edge shape seen 50 times, reply 3,4 played 48%
eeeBB
eWBWe
eeeee
eeWeE
EN
34B8:32B8:22B7.
eeeee pro open shape seen 50 times, reply 3,2 played 96%
eeeBB
BBWeW
WWWee
eeeeE
AN
32B9.
eeeee pro edge shape seen 50 times, reply 3,5 played 86%
eeeWe
eWWee
eWBBe
eBeeB
EN
35B9.
eeeee pro open shape seen 50 times, reply 4,4 played 72%
eeeWe
BeWeW
eeBee
eeeeE
AN
44B9.
eeeee pro edge shape seen 50 times, reply 1,3 played 84%
eeeWW
eWWeB
eBWBe
eeBeE
EN
13B9.
eeeee pro edge shape seen 50 times, reply 2,2 played 62%
eeBee
eWeee
eWBBe
eeeeE
EN
22B9:25B7.
eeeee pro open shape seen 50 times, reply 2,2 played 26%
eeBee
eWWWe
eeeee
eeeeB
AN
22B7.
eeeee pro open shape seen 50 times, reply 4,2 played 66%
eeBee
BeWeW
eeWee
eeeeE
AN
42B9:22B7.
eeeee pro open shape seen 50 times, reply 4,2 played 92%
eeBeW
eBWBe
eWWee
eeeeE
AN
42B9.
eeeee pro open shape seen 50 times, reply 2,2 played 46%
eeBBe
eWWWe
eeeee
eeBeE
AN
22B8:52B7.
eeeee pro open shape seen 50 times, reply 4,3 played 88%
eeBWe
eeWee
WeeBe
eeeeE
AN
43B9.
eeeee pro edge shape seen 50 times, reply 5,5 played 40%
eBBeB
eWWee
eeeWe
eeBeE
EN
55B8:43B7:45B7.
eeeee pro corner shape seen 50 times, reply 4,3 played 100%
eWeee
eBWee
eWBWe
eeBeE
CN
43B9.
eeeee pro corner shape seen 50 times, reply 4,3 played 94%
eWeWe
eBWeB
eeBBe
eeeeE
CN
43B9.
eeeee pro corner shape seen 50 times, reply 3,2 played 70%
WBeee
eWBee
eWeBe
eeeeE
CN
32B9:21B7.
eeeBe pro edge shape seen 50 times, reply 2,2 played 88%
eeBee
eWBWe
eeWee
eWeWE
EN
22B9.
eeeWe pro edge shape seen 50 times, reply 4,4 played 46%
eeeee
eWeWe
eBWee
eeBBE
EN
44B8:15B7:25B7.
eeBee pro edge shape seen 50 times, reply 2,2 played 84%
eeeee
eWBee
eWBee
eeWBE
EN
22B9.
eeBee pro edge shape seen 50 times, reply 5,1 played 94%
eeWBe
eWeWe
eeeee
eeWeE
EN
51B9.
eeBee pro edge shape seen 50 times, reply 2,1 played 66%
eBWWe
eWBWe
eeBWW
eeBBW
EN
21B9:24B8.
eeBBW pro edge shape seen 50 times, reply 2,1 played 88%
eBWWe
eWeee
eeeee
eeWeE
EN
21B9.
eeWeW pro edge shape seen 50 times, reply 4,3 played 70%
eeeee
eWBee
eeWBe
eeWBE
EN
43B9:24B7.
eeeee pro open shape seen 49 times, reply 1,3 played 34%
eeeee
eeWee
eeeeW
BBBeE
AN
13B8:23B7:22B7:12B7.
eeeee pro open shape seen 49 times, reply 4,3 played 51%
eeeee
eeWee
eeeBe
WWBeE
AN
43B9:34B7.
eeeee pro open shape seen 49 times, reply 2,4 played 71%
eeeee
eeWee
eeBWW
eWeBW
AN
24B9:23B7.
eeeee pro open shape seen 49 times, reply 2,4 played 100%
eeeee
eeWee
eeBWW
BBWBE
AN
24B9.
eeeee pro open shape seen 49 times, reply 2,3 played 77%
eeeee
eeWee
eBeeW
eeBeW
AN
23B9.
eeeee pro open shape seen 49 times, reply 3,4 played 81%
eeeee
eeWee
eBeBe
BeBWW
AN
34B9.
eeeee pro open shape seen 49 times, reply 2,5 played 44%
eeeee
eeWee
eBWeW
WeBeE
AN
25B8:45B8:14B7.
eeeee pro open shape seen 49 times, reply 3,4 played 32%
eeeee
eeWee
BeeeW
eeeBB
AN
34B8:25B7.
eeeee pro open shape seen 49 times, reply 2,3 played 79%
eeeee
eeWee
WeBWW
eeBBW
AN
23B9.
eeeee pro open shape seen 49 times, reply 5,1 played 30%
eeeee
eeWeB
eeeeB
eWeWW
AN
51B8:32B7:42B7.
eeeee pro open shape seen 49 times, reply 4,3 played 63%
eeeee
eeWeW
eeeBB
eWeeE
AN
43B9:34B8.
eeeee pro open shape seen 49 times, reply 2,3 played 83%
eeeee
eeWeW
eeBWe
eeBBE
AN
23B9.
eeeee pro open shape seen 49 times, reply 4,3 played 79%
eeeee
eeWeW
eBWBe
eWBeE
AN
43B9.
eeeee pro open shape seen 49 times, reply 2,3 played 69%
eeeee
eeWeW
eWBeW
eeBeE
AN
23B9:25B7.
eeeee pro open shape seen 49 times, reply 3,2 played 24%
eeeee
eeWBe
eeBWe
eeeWB
AN
32B7:42B7:35B7.
eeeee pro open shape seen 49 times, reply 2,4 played 89%
eeeee
eeWBe
eeBWB
BBWWB
AN
24B9.
eeeee pro open shape seen 49 times, reply 4,2 played 65%
eeeee
eeWBe
eeWWB
eBeBW
AN
42B9.
eeeee pro open shape seen 49 times, reply 3,4 played 83%
eeeee
eeWBe
eBeeW
eeWeE
AN
34B9.
eeeee pro open shape seen 49 times, reply 4,2 played 36%
eeeee
eeWBe
BeWee
WWeeE
AN
42B8:32B7:44B7.
eeeee pro open shape seen 49 times, reply 3,2 played 44%
eeeee
eeWBe
Weeee
BeWeE
AN
32B8:44B8.
eeeee pro open shape seen 49 times, reply 4,1 played 28%
eeeee
eeWBB
eeWWW
eeeBB
AN
41B7:32B7:42B7.
eeeee pro open shape seen 49 times, reply 4,2 played 83%
eeeee
eeWBW
eBeWB
eWeWB
AN
42B9.
eeeee pro open shape seen 49 times, reply 4,2 played 91%
eeeee
eeWBW
eBWBB
eeeWW
AN
42B9.
eeeee pro open shape seen 49 times, reply 4,2 played 67%
eeeee
eeWBW
eWBWB
eeBWE
AN
42B9:23B7.
eeeee pro open shape seen 49 times, reply 3,4 played 48%
eeeee
eeWWe
eeeBB
BeeeE
AN
34B8:24B7.
eeeee pro open shape seen 49 times, reply 2,4 played 83%
eeeee
eeWWe
eeBBe
eWeeE
AN
24B9.
eeeee pro open shape seen 49 times, reply 2,4 played 95%
eeeee
eeWWe
eeBWB
eBWBE
AN
24B9.
eeeee pro open shape seen 49 times, reply 4,4 played 65%
eeeee
eeWWe
WWBee
BBeeE
AN
44B9.
eeeee pro open shape seen 49 times, reply 2,4 played 100%
eeeee
eeWWB
BeBBW
eBWWE
AN
24B9.
eeeee pro open shape seen 49 times, reply 1,5 played 32%
eeeee
eeWWW
eBWBe
eeBeB
AN
15B8:25B7:45B7.
eeeee pro open shape seen 49 times, reply 2,5 played 30%
eeeee
eeWWW
eBWBW
eeBBW
AN
25B8:23B7:15B7.
eeeee pro open shape seen 49 times, reply 2,5 played 48%
eeeee
eeWWW
eWBeB
eeeeE
AN
25B8:14B8.
eeeee pro open shape seen 49 times, reply 3,2 played 77%
eeeee
eBWeW
eeeee
eeeWW
AN
32B9.
eeeee pro open shape seen 49 times, reply 3,2 played 95%
eeeee
eBWBe
eeWeW
eeeeE
AN
32B9.
eeeee pro open shape seen 49 times, reply 1,4 played 32%
eeeee
eBWWe
eWBeW
eeeeE
AN
14B8:25B7:22B7.
eeeee pro open shape seen 49 times, reply 2,2 played 38%
eeeee
eBWWe
eWBeW
eeBeE
AN
22B8:14B7:13B7.
eeeee pro edge shape seen 49 times, reply 4,4 played 91%
eeeee
eWeWW
eBWeB
eeBWE
EN
44B9.
eeeee pro edge shape seen 49 times, reply 3,5 played 42%
eeeee
eWBee
eBWeW
eeeeE
EN
35B8:44B7:22B7.
eeeee pro edge shape seen 49 times, reply 1,5 played 100%
eeeee
eWBee
eBWWe
eWBeW
EN
15B9.
eeeee pro edge shape seen 49 times, reply 2,2 played 83%
eeeee
eWBBe
eeWeB
eeeWB
EN
22B9.
eeeee pro edge shape seen 49 times, reply 2,2 played 95%
eeeee
eWBBB
eeWWB
eeWeW
EN
22B9.
eeeee pro edge shape seen 49 times, reply 3,2 played 91%
eeeee
eWBWe
eeWBB
eeWBW
EN
32B9.
eeeee pro edge shape seen 49 times, reply 3,2 played 97%
eeeee
eWBWW
eeWBW
eeWBB
EN
32B9.
eeeee pro open shape seen 49 times, reply 4,4 played 57%
eeeee
eWWeW
eeBee
eBeeE
AN
44B9:54B7.
eeeee pro open shape seen 49 times, reply 4,3 played 53%
eeeee
BeWeB
eeeBW
eeeeW
AN
43B9:32B7:34B7.
eeeee pro open shape seen 49 times, reply 4,2 played 79%
eeeee
BeWBW
eBeWB
eeeeE
AN
42B9.
eeeee pro open shape seen 49 times, reply 4,4 played 48%
eeeee
BWWeW
WBBee
eWeeE
AN
44B8:35B7:15B7.
eeeee pro open shape seen 49 times, reply 3,4 played 36%
eeeeB
eeWee
eBeeB
eeeeE
AN
34B8:23B7.
eeeee pro open shape seen 49 times, reply 4,4 played 22%
eeeeB
eeWee
Weeee
eeeeE
AN
44B7:43B7.
eeeee pro open shape seen 49 times, reply 4,2 played 97%
eeeeW
eeWBB
eBWWB
eeBWW
AN
42B9.
eeeee pro edge shape seen 49 times, reply 2,5 played 57%
eeeeW
eWBeW
eBWWe
eeBWE
EN
25B9:22B8.
eeeee pro edge shape seen 49 times, reply 5,4 played 42%
eeeeW
eWWWB
eWBBe
eBeeE
EN
54B8:35B8.
eeeee pro open shape seen 49 times, reply 4,3 played 38%
eeeBe
eeWee
eeeee
BeBeE
AN
43B8:32B7.
eeeee pro open shape seen 49 times, reply 2,3 played 32%
eeeBe
eeWee
eBWeW
eeeeE
AN
23B8:25B7.
eeeee pro open shape seen 49 times, reply 4,3 played 81%
eeeBe
eeWee
eWeBe
WeeeE
AN
43B9.
eeeee pro open shape seen 49 times, reply 5,3 played 93%
eeeBe
eeWWe
WeWBB
eeeWB
AN
53B9.
eeeee pro open shape seen 49 times, reply 3,2 played 87%
eeeBe
eBWWe
eeeee
eeeWE
AN
32B9.
eeeee pro edge shape seen 49 times, reply 1,5 played 69%
eeeBe
eWeee
eeWWB
eWBBE
EN
15B9.
eeeee pro edge shape seen 49 times, reply 1,2 played 91%
eeeBB
WBBeW
eWBWe
eeWeE
EN
12B9.
eeeee pro edge shape seen 49 times, reply 2,5 played 57%
eeeWe
eWWee
eBWBe
eeBeB
EN
25B9:15B7.
eeeee pro edge shape seen 49 times, reply 4,3 played 69%
eeeWW
eWWeB
eBBee
eeeeE
EN
43B9.
eeeee pro edge shape seen 49 times, reply 2,5 played 100%
eeBee
eWWee
eBBWW
eeWBW
EN
25B9.
eeeee pro edge shape seen 49 times, reply 2,2 played 57%
eeBee
eWWBB
eeeWB
eeeWW
EN
22B9:25B8.
eeeee pro open shape seen 49 times, reply 2,3 played 95%
eeBBe
eeWWe
eBeee
BBWeE
AN
23B9.
eeeee pro open shape seen 49 times, reply 4,1 played 48%
eeBWe
eWWBe
eeeee
WeBeE
AN
41B8:22B8.
eeeee pro edge shape seen 49 times, reply 2,4 played 65%
eeWWe
eWBBe
eeWeB
eeeWW
EN
24B9:22B7.
eeeee pro edge shape seen 49 times, reply 2,4 played 73%
eWeee
WBWWe
eeBee
eBeBE
EN
24B9:14B7.
eeeeB pro open shape seen 49 times, reply 4,4 played 51%
eeeee
eeWee
WWBee
BBeeE
AN
44B9:43B8.
eeeWe pro edge shape seen 49 times, reply 4,5 played 55%
eeWee
eWeWe
eeWBe
eeBeE
EN
45B9:24B8.
eeeWe pro edge shape seen 49 times, reply 2,4 played 87%
eeWee
eWBBe
eeeeB
eeWeE
EN
24B9.
eeBee pro edge shape seen 49 times, reply 2,1 played 89%
eBWWe
eWeee
eeeee
eeWeW
EN
21B9.
eeWBe pro edge shape seen 49 times, reply 3,4 played 85%
eeWBe
eWBee
eeeee
eBeWE
EN
34B9.
eeeee pro open shape seen 48 times, reply 5,4 played 33%
eeeee
eeWee
eeeWe
WeWBB
AN
54B8:24B8.
eeeee pro open shape seen 48 times, reply 2,3 played 62%
eeeee
eeWee
eeBWe
WBBWE
AN
23B9:14B7.
eeeee pro open shape seen 48 times, reply 1,5 played 72%
eeeee
eeWee
eeWee
eBWBE
AN
15B9.
eeeee pro open shape seen 48 times, reply 3,5 played 45%
eeeee
eeWee
eWBWW
WBeBW
AN
35B8:14B8.
eeeee pro open shape seen 48 times, reply 3,4 played 50%
eeeee
eeWeB
eeeeB
eeBWB
AN
34B9:23B7.
eeeee pro open shape seen 48 times, reply 3,4 played 93%
eeeee
eeWeB
eeeBe
eeBWW
AN
34B9.
eeeee pro open shape seen 48 times, reply 3,4 played 47%
eeeee
eeWeB
eeeBe
eeWeE
AN
34B8:51B7.
eeeee pro open shape seen 48 times, reply 3,5 played 62%
eeeee
eeWeB
eWeee
eeeeW
AN
35B9.
eeeee pro open shape seen 48 times, reply 1,5 played 41%
eeeee
eeWeW
eeeeW
eBWWB
AN
15B8.
eeeee pro open shape seen 48 times, reply 2,4 played 64%
eeeee
eeWeW
eeBWW
eeeBB
AN
24B9:23B7.
eeeee pro open shape seen 48 times, reply 2,3 played 66%
eeeee
eeWeW
eWBWe
eeBBE
AN
23B9.
eeeee pro open shape seen 48 times, reply 4,2 played 31%
eeeee
eeWBe
eeeWB
BBeWE
AN
42B8:53B7:32B7.
eeeee pro open shape seen 48 times, reply 3,2 played 56%
eeeee
eeWBe
eeBWe
eeWWE
AN
32B9:42B7.
eeeee pro open shape seen 48 times, reply 2,4 played 93%
eeeee
eeWBe
eeBWe
eWBWB
AN
24B9.
eeeee pro open shape seen 48 times, reply 4,2 played 66%
eeeee
eeWBe
eeWee
eWBBE
AN
42B9:44B7.
eeeee pro open shape seen 48 times, reply 4,2 played 31%
eeeee
eeWBe
eeWee
BeeeW
AN
42B8:32B7.
eeeee pro open shape seen 48 times, reply 4,2 played 58%
eeeee
eeWBe
eeWBe
eWWWB
AN
42B9:32B8.
eeeee pro open shape seen 48 times, reply 3,2 played 64%
eeeee
eeWBe
eeWBe
BeeWW
AN
32B9.
eeeee pro open shape seen 48 times, reply 4,2 played 64%
eeeee
eeWBe
eeWWB
eeeWB
AN
42B9:53B7.
eeeee pro open shape seen 48 times, reply 3,2 played 52%
eeeee
eeWBe
eeWWB
BBBWB
AN
32B9:13B7.
eeeee pro open shape seen 48 times, reply 4,2 played 37%
eeeee
eeWBe
eBWBW
eeBWW
AN
42B8:32B7.
eeeee pro open shape seen 48 times, reply 5,5 played 95%
eeeee
eeWBe
eWeWB
BBWWE
AN
55B9.
eeeee pro open shape seen 48 times, reply 3,4 played 35%
eeeee
eeWBe
Beeee
WeeeE
AN
34B8:13B7.
eeeee pro open shape seen 48 times, reply 3,2 played 64%
eeeee
eeWBe
Beeee
WWeWE
AN
32B9.
eeeee pro open shape seen 48 times, reply 4,4 played 91%
eeeee
eeWBe
WWeee
BBWeE
AN
44B9.
eeeee pro open shape seen 48 times, reply 4,5 played 70%
eeeee
eeWBe
WWeWB
BeeeE
AN
45B9:42B7.
eeeee pro open shape seen 48 times, reply 4,5 played 81%
eeeee
eeWWe
eeBWe
eBWeW
AN
45B9:24B7.
eeeee pro open shape seen 48 times, reply 1,4 played 85%
eeeee
eeWWe
eWBWB
WBeBW
AN
14B9.
eeeee pro open shape seen 48 times, reply 2,3 played 95%
eeeee
eeWWW
eeBeB
eBeeE
AN
23B9.
eeeee pro open shape seen 48 times, reply 2,3 played 47%
eeeee
eeWWW
eeBBB
BeeeE
AN
23B8:24B7.
eeeee pro open shape seen 48 times, reply 1,4 played 66%
eeeee
eeWWW
eBWBW
eWBeB
AN
14B9:15B7.
eeeee pro open shape seen 48 times, reply 3,2 played 91%
eeeee
eBWeB
eeeeB
eeWeW
AN
32B9.
eeeee pro open shape seen 48 times, reply 2,2 played 45%
eeeee
eBWeB
eBWee
eeWeE
AN
22B8:32B7.
eeeee pro open shape seen 48 times, reply 2,4 played 58%
eeeee
eBWeW
eeeWe
eeeeE
AN
24B9:22B7.
eeeee pro open shape seen 48 times, reply 2,2 played 79%
eeeee
eBWeW
eeWee
BeeeE
AN
22B9.
eeeee pro open shape seen 48 times, reply 3,2 played 93%
eeeee
eBWBe
eeeWB
eeWeW
AN
32B9.
eeeee pro open shape seen 48 times, reply 3,2 played 95%
eeeee
eBWBB
eeWeW
eeWeW
AN
32B9.
eeeee pro open shape seen 48 times, reply 3,2 played 100%
eeeee
eBWBB
BWeWe
eeWWE
AN
32B9.
eeeee pro open shape seen 48 times, reply 2,2 played 43%
eeeee
eBWWe
eeeee
eBeeE
AN
22B8.
eeeee pro open shape seen 48 times, reply 2,2 played 64%
eeeee
eBWWe
BWeee
eWeeE
AN
22B9:15B7.
eeeee pro edge shape seen 48 times, reply 3,2 played 31%
eeeee
eWeBe
eeeeB
eeeeE
EN
32B8:33B7:31B7.
eeeee pro edge shape seen 48 times, reply 2,2 played 100%
eeeee
eWBBe
eBWBe
eWWWE
EN
22B9.
eeeee pro edge shape seen 48 times, reply 2,2 played 100%
eeeee
eWBBe
eBWBW
eWWWB
EN
22B9.
eeeee pro edge shape seen 48 times, reply 2,2 played 93%
eeeee
eWBBe
eWWBe
eeBWW
EN
22B9.
eeeee pro open shape seen 48 times, reply 4,5 played 97%
eeeee
eWWeW
eeBWB
eeeeB
AN
45B9.
eeeee pro open shape seen 48 times, reply 5,3 played 81%
eeeee
eWWWe
eeBBe
eeeWB
AN
53B9:24B7.
eeeee pro open shape seen 48 times, reply 2,5 played 16%
eeeee
BeWeW
eeeee
eeeBE
AN
25B7.
eeeee pro open shape seen 48 times, reply 4,2 played 95%
eeeee
BeWBW
eeBWB
eeeWB
AN
42B9.
eeeee pro edge shape seen 48 times, reply 1,5 played 100%
eeeee
Weeee
BWWWW
eBBBB
EN
15B9.
eeeee pro open shape seen 48 times, reply 3,2 played 45%
eeeeB
eBWee
eeeeW
eeeeE
AN
32B8:34B7.
eeeee pro open shape seen 48 times, reply 4,5 played 39%
eeeeW
eeWee
eBWeW
eeBeE
AN
45B8:55B7.
eeeee pro open shape seen 48 times, reply 4,2 played 93%
eeeeW
eeWBB
eBeWW
eeeeE
AN
42B9.
eeeee pro open shape seen 48 times, reply 4,3 played 62%
eeeBe
eeWee
eeeBe
WeWeE
AN
43B9:32B7.
eeeee pro open shape seen 48 times, reply 3,2 played 77%
eeeBe
eeWWB
WeeBW
eeeeW
AN
32B9.
eeeee pro edge shape seen 48 times, reply 2,2 played 93%
eeeBe
eWBee
eeWWe
eeeeB
EN
22B9.
eeeee pro edge shape seen 48 times, reply 2,2 played 91%
eeeBe
eWBeB
eeWWW
eeeeE
EN
22B9.
eeeee pro open shape seen 48 times, reply 4,3 played 87%
eeeBe
eWWee
eWBee
eeBeE
AN
43B9.
eeeee pro open shape seen 48 times, reply 3,2 played 100%
eeeBB
eBWWW
BWeee
eWeeB
AN
32B9.
eeeee pro open shape seen 48 times, reply 4,4 played 91%
eeeWe
eeWBW
BeeeB
eeeeE
AN
44B9.
eeeee pro open shape seen 48 times, reply 2,2 played 25%
eeeWe
eBWee
eWBWe
eeBWE
AN
22B7:14B7:25B7.
eeeee pro open shape seen 48 times, reply 3,4 played 70%
eeeWe
WeWee
eBeBe
eeeeE
AN
34B9.
eeeee pro open shape seen 48 times, reply 2,2 played 43%
eeBee
eeWWe
eeeee
WeeeE
AN
22B8:42B7.
eeeee pro edge shape seen 48 times, reply 3,3 played 39%
eeBee
eWeee
eeeee
eBeeE
EN
33B8:22B8:34B7.
eeeee pro edge shape seen 48 times, reply 2,5 played 100%
eeBee
eWeeW
eBWWe
eeBBE
EN
25B9.
eeeee pro edge shape seen 48 times, reply 2,2 played 100%
eeBee
eWBee
eeWBe
eeWBE
EN
22B9.
eeeee pro edge shape seen 48 times, reply 2,5 played 70%
eeBee
eWBee
eBWWe
eeBWE
EN
25B9:22B7.
eeeee pro open shape seen 48 times, reply 2,2 played 45%
eeBBW
eeWWe
eeeee
BeeeE
AN
22B8:23B7.
eeeee pro edge shape seen 48 times, reply 3,4 played 100%
eeWee
eWBWe
eBeBW
eeeBW
EN
34B9.
eeeee pro edge shape seen 48 times, reply 2,4 played 97%
eeWWe
eWBee
eeeBe
eeeeB
EN
24B9.
eeeee pro open shape seen 48 times, reply 2,3 played 81%
eBeeW
eeWee
eBeee
eeeWE
AN
23B9.
eeeee pro open shape seen 48 times, reply 3,2 played 83%
eBeBe
eeWee
eeeWe
BeeeE
AN
32B9.
eeeee pro open shape seen 48 times, reply 4,2 played 100%
eBBeB
eWWBW
WeeWe
eeeeE
AN
42B9.
eeeee pro edge shape seen 48 times, reply 2,4 played 47%
eBWee
eWBee
eeeee
eBeWE
EN
24B8:31B7:42B7.
eeeee pro open shape seen 48 times, reply 4,4 played 100%
eWeWB
WeWBe
eeeee
eeBeE
AN
44B9.
eeeee pro corner shape seen 48 times, reply 1,4 played 100%
Weeee
BWWee
eBeWe
eeBeE
CN
14B9.
eeeee pro corner shape seen 48 times, reply 2,1 played 97%
WBeee
eWBBB
eWWWB
eeeeW
CN
21B9.
eeeeB pro open shape seen 48 times, reply 2,3 played 50%
eeeee
eeWee
eWBee
WBeeE
AN
23B9:44B8.
eeBee pro edge shape seen 48 times, reply 2,2 played 100%
eeeee
eWBBe
eBWBe
eWWWE
EN
22B9.
eeBee pro edge shape seen 48 times, reply 2,4 played 79%
eWeee
WBWWe
eeBee
eBeeE
EN
24B9:14B7.
eeBWe pro edge shape seen 48 times, reply 2,5 played 58%
eeBWe
eWBWe
eBWWe
eeBWE
EN
25B9:22B8.
eeWee pro edge shape seen 48 times, reply 2,2 played 97%
eeWBe
eWBBe
eeWBe
eeWeE
EN
22B9.
eeeee pro open shape seen 47 times, reply 3,4 played 65%
eeeee
eeWee
eeeBe
eeBWW
AN
34B9.
eeeee pro open shape seen 47 times, reply 3,4 played 63%
eeeee
eeWee
eeeBB
eeWBW
AN
34B9.
eeeee pro open shape seen 47 times, reply 2,4 played 76%
eeeee
eeWee
eeBWe
eWBeW
AN
24B9.
eeeee pro open shape seen 47 times, reply 2,4 played 95%
eeeee
eeWee
eeBWe
BWBWE
AN
24B9.
eeeee pro open shape seen 47 times, reply 2,3 played 38%
eeeee
eeWee
eeBWW
eeeWB
AN
23B8:24B7.
eeeee pro open shape seen 47 times, reply 2,4 played 63%
eeeee
eeWee
eeBWW
eBWeE
AN
24B9:45B8.
eeeee pro open shape seen 47 times, reply 3,4 played 82%
eeeee
eeWee
eBeBB
BeeeW
AN
34B9.
eeeee pro open shape seen 47 times, reply 2,3 played 80%
eeeee
eeWee
eBWBe
eBWWE
AN
23B9.
eeeee pro open shape seen 47 times, reply 2,5 played 42%
eeeee
eeWee
eWBeB
WeWBE
AN
25B8:44B8.
eeeee pro open shape seen 47 times, reply 2,3 played 72%
eeeee
eeWee
eWBeW
BBeeE
AN
23B9.
eeeee pro open shape seen 47 times, reply 2,3 played 57%
eeeee
eeWee
eWBWW
eeBeE
AN
23B9:43B7:25B7.
eeeee pro open shape seen 47 times, reply 5,2 played 23%
eeeee
eeWeB
eBeWe
eeeWB
AN
52B7:51B7.
eeeee pro open shape seen 47 times, reply 3,4 played 17%
eeeee
eeWeB
Beeee
eeeWE
AN
34B7.
eeeee pro open shape seen 47 times, reply 2,3 played 57%
eeeee
eeWeW
eBeeW
eeeBB
AN
23B9.
eeeee pro open shape seen 47 times, reply 3,4 played 48%
eeeee
eeWeW
eBeBe
eeeeW
AN
34B8:43B7.
eeeee pro open shape seen 47 times, reply 3,2 played 76%
eeeee
eeWBe
eeeeB
WeWeE
AN
32B9.
eeeee pro open shape seen 47 times, reply 4,2 played 36%
eeeee
eeWBe
eeeWB
BBeWB
AN
42B8:34B7:32B7.
eeeee pro open shape seen 47 times, reply 4,2 played 44%
eeeee
eeWBe
eeWWB
BeeeE
AN
42B8:53B7:13B7.
eeeee pro open shape seen 47 times, reply 4,2 played 61%
eeeee
eeWBe
eeWWB
BeeeB
AN
42B9.
eeeee pro open shape seen 47 times, reply 3,5 played 68%
eeeee
eeWBe
eBWBe
eeeeE
AN
35B9.
eeeee pro open shape seen 47 times, reply 3,2 played 87%
eeeee
eeWBe
eBWBe
WeWBE
AN
32B9.
eeeee pro open shape seen 47 times, reply 4,2 played 40%
eeeee
eeWBe
eWeee
BWBBE
AN
42B8.
eeeee pro open shape seen 47 times, reply 4,2 played 61%
eeeee
eeWBe
BeWBW
eeWWB
AN
42B9:53B7:32B7.
eeeee pro open shape seen 47 times, reply 3,2 played 48%
eeeee
eeWBB
eeeWB
eBeWB
AN
32B8:34B7.
eeeee pro open shape seen 47 times, reply 3,2 played 82%
eeeee
eeWBB
eeeWB
eWeWW
AN
32B9.
eeeee pro open shape seen 47 times, reply 4,1 played 48%
eeeee
eeWBB
eeWWe
BeeeE
AN
41B8:32B7.
eeeee pro open shape seen 47 times, reply 2,4 played 72%
eeeee
eeWWe
eeBBW
WeeWB
AN
24B9.
eeeee pro open shape seen 47 times, reply 2,5 played 44%
eeeee
eeWWW
eBeBB
eeeBW
AN
25B8:15B7.
eeeee pro open shape seen 47 times, reply 3,2 played 74%
eeeee
eBWeB
eeeeB
eeeWW
AN
32B9:34B7.
eeeee pro open shape seen 47 times, reply 3,4 played 63%
eeeee
eBWeW
eeeee
eBeeE
AN
34B9:22B7.
eeeee pro open shape seen 47 times, reply 3,4 played 42%
eeeee
eBWeW
eeeBB
eeeeE
AN
34B8:43B7:32B7.
eeeee pro open shape seen 47 times, reply 4,2 played 85%
eeeee
eBWBW
eeeWB
eBeWB
AN
42B9.
eeeee pro open shape seen 47 times, reply 3,4 played 97%
eeeee
eBWWe
eeeBB
eWeeE
AN
34B9.
eeeee pro open shape seen 47 times, reply 2,4 played 46%
eeeee
eBWWB
eeeBW
eeeBB
AN
24B8:34B8:52B7.
eeeee pro edge shape seen 47 times, reply 4,4 played 34%
eeeee
eWeee
eWBee
eBWeE
EN
44B8:45B7:33B7.
eeeee pro edge shape seen 47 times, reply 3,3 played 55%
eeeee
eWeeW
eeBee
eeeBE
EN
33B9:42B7.
eeeee pro edge shape seen 47 times, reply 5,2 played 72%
eeeee
eWeBW
eeBee
eeeBB
EN
52B9.
eeeee pro edge shape seen 47 times, reply 3,2 played 97%
eeeee
eWBee
eWWBB
eeeWW
EN
32B9.
eeeee pro edge shape seen 47 times, reply 2,2 played 95%
eeeee
eWBBB
eeWWW
eeeeW
EN
22B9.
eeeee pro open shape seen 47 times, reply 3,2 played 68%
eeeee
BeWBB
eBeWW
eeeeE
AN
32B9:34B7.
eeeee pro open shape seen 47 times, reply 3,2 played 100%
eeeee
BBWBB
BWWWW
WeeeE
AN
32B9.
eeeee pro edge shape seen 47 times, reply 1,5 played 78%
eeeee
Weeee
BWeWe
eBWeE
EN
15B9.
eeeee pro open shape seen 47 times, reply 4,2 played 78%
eeeee
WeWBW
eeeWB
eeeWB
AN
42B9:52B7.
eeeee pro open shape seen 47 times, reply 3,2 played 17%
eeeeB
eeWee
eeeee
WeeeE
AN
32B7:13B7.
eeeee pro open shape seen 47 times, reply 3,2 played 48%
eeeeB
eeWee
eeeeW
eWeeE
AN
32B8:31B7.
eeeee pro open shape seen 47 times, reply 2,3 played 38%
eeeeB
eeWee
eBeee
eeeWE
AN
23B8.
eeeee pro open shape seen 47 times, reply 4,2 played 97%
eeeeB
eeWBW
eeBWe
BeBWE
AN
42B9.
eeeee pro open shape seen 47 times, reply 3,4 played 38%
eeeeB
eBWee
BWeee
eeeeE
AN
34B8:22B7:25B7.
eeeee pro open shape seen 47 times, reply 3,4 played 34%
eeeeW
WeWWB
eeeBB
eeeeE
AN
34B8:25B7.
eeeee pro open shape seen 47 times, reply 4,3 played 31%
eeeBe
eeWee
eeWBe
BeWBE
AN
43B8:52B7:51B7.
eeeee pro open shape seen 47 times, reply 3,4 played 63%
eeeBe
eeWee
eBeBe
eWBeE
AN
34B9.
eeeee pro open shape seen 47 times, reply 4,3 played 78%
eeeBe
eeWee
eWeBe
eeWBE
AN
43B9.
eeeee pro open shape seen 47 times, reply 3,2 played 48%
eeeBe
eeWWB
WeeeW
eeeeW
AN
32B8:52B8.
eeeee pro open shape seen 47 times, reply 4,3 played 40%
eeeBe
BeWee
eeeBe
WeeeE
AN
43B8:34B7:32B7.
eeeee pro edge shape seen 47 times, reply 1,3 played 40%
eeeWe
eWWee
eBBeB
eeeeE
EN
13B8:43B7:51B7.
eeeee pro edge shape seen 47 times, reply 4,4 played 87%
eeBee
eWeee
eBWeW
eWBeE
EN
44B9.
eeeee pro open shape seen 47 times, reply 1,4 played 51%
eeBee
eWWWe
eeeee
eBBBE
AN
14B9.
eeeee pro open shape seen 47 times, reply 4,3 played 95%
eeBeB
eWWee
eeeBe
eWeeB
AN
43B9.
eeeee pro open shape seen 47 times, reply 5,2 played 40%
eeBWe
eWWBe
eeeee
eBeBE
AN
52B8:22B7:41B7.
eeeee pro edge shape seen 47 times, reply 5,5 played 65%
eeBWe
eWWBB
eWBWB
eeeWE
EN
55B9:41B8.
eeeee pro open shape seen 47 times, reply 5,2 played 57%
eeBWe
BeWBe
eeWee
eBWeE
AN
52B9:41B8.
eeeee pro open shape seen 47 times, reply 1,2 played 65%
eeWee
eeWBe
BeWee
eeeeB
AN
12B9.
eeeee pro edge shape seen 47 times, reply 3,3 played 97%
eeWee
eWeWe
eBWBB
eWBeE
EN
33B9.
eeeee pro edge shape seen 47 times, reply 5,4 played 51%
eeWee
eWBee
eWBee
eWBWE
EN
54B9:55B8.
eeeee pro edge shape seen 47 times, reply 4,2 played 48%
eeWee
eWBBe
eeeee
eWeeE
EN
42B8:24B7.
eeeee pro open shape seen 47 times, reply 3,2 played 70%
eBeBe
eeWee
eWeeB
eeeeE
AN
32B9.
eeeee pro edge shape seen 47 times, reply 3,2 played 100%
eBeWe
eWeWe
eeWBe
eeeBE
EN
32B9.
eeeWe pro edge shape seen 47 times, reply 3,3 played 46%
eeeee
eWeee
eBWee
eeBeE
EN
33B8:25B8:44B7.
eeBee pro edge shape seen 47 times, reply 2,2 played 38%
eeeee
eWBee
eeWBe
eeWeE
EN
22B8:43B7.
eeeee pro open shape seen 46 times, reply 1,3 played 36%
eeeee
eeWee
eeeeW
BeWeB
AN
13B8.
eeeee pro open shape seen 46 times, reply 2,4 played 21%
eeeee
eeWee
eeeBB
eeBeE
AN
24B7:42B7:52B7:25B7.
eeeee pro open shape seen 46 times, reply 2,4 played 50%
eeeee
eeWee
eeBee
eWBeW
AN
24B9:43B7.
eeeee pro open shape seen 46 times, reply 5,2 played 26%
eeeee
eeWee
eeWeB
eeeeE
AN
52B7:42B7:45B7.
eeeee pro open shape seen 46 times, reply 2,3 played 34%
eeeee
eeWee
eBeeB
eBWWW
AN
23B8:34B7.
eeeee pro open shape seen 46 times, reply 2,3 played 69%
eeeee
eeWee
eBWeW
BeBWE
AN
23B9.
eeeee pro open shape seen 46 times, reply 3,5 played 56%
eeeee
eeWee
eWBWe
WBeBW
AN
35B9:14B8.
eeeee pro open shape seen 46 times, reply 3,5 played 69%
eeeee
eeWee
eWBWW
eBeBW
AN
35B9:14B7.
eeeee pro open shape seen 46 times, reply 1,5 played 65%
eeeee
eeWee
BBWeW
eWeeE
AN
15B9:12B7.
eeeee pro open shape seen 46 times, reply 2,4 played 32%
eeeee
eeWeB
eeBWe
eeeBE
AN
24B8:43B7:23B7.
eeeee pro open shape seen 46 times, reply 3,4 played 54%
eeeee
eeWeB
eBeeB
eeeWE
AN
34B9:23B7.
eeeee pro open shape seen 46 times, reply 3,4 played 89%
eeeee
eeWeB
eBeBB
eeBWW
AN
34B9.
eeeee pro open shape seen 46 times, reply 2,5 played 89%
eeeee
eeWeB
WeWBe
eeBeE
AN
25B9.
eeeee pro open shape seen 46 times, reply 1,4 played 50%
eeeee
eeWeW
eeeBW
BWWWB
AN
14B9:23B7.
eeeee pro open shape seen 46 times, reply 2,3 played 58%
eeeee
eeWeW
eeBeW
WeeeE
AN
23B9:24B8.
eeeee pro open shape seen 46 times, reply 4,5 played 56%
eeeee
eeWeW
eWBee
eBWeW
AN
45B9:44B7:14B7.
eeeee pro open shape seen 46 times, reply 4,2 played 17%
eeeee
eeWeW
Beeee
eeBeE
AN
42B7.
eeeee pro open shape seen 46 times, reply 4,1 played 30%
eeeee
eeWBe
eeWeB
eBWeE
AN
41B8:42B7:32B7.
eeeee pro open shape seen 46 times, reply 3,2 played 36%
eeeee
eeWBe
eeWeW
eWeeE
AN
32B8:44B7:42B7.
eeeee pro open shape seen 46 times, reply 3,2 played 63%
eeeee
eeWBe
eeWBe
eWBBE
AN
32B9.
eeeee pro open shape seen 46 times, reply 3,2 played 56%
eeeee
eeWBe
eeWBe
WWBWW
AN
32B9:42B8.
eeeee pro open shape seen 46 times, reply 4,2 played 58%
eeeee
eeWBe
eeWBW
eeWBE
AN
42B9:32B8.
eeeee pro open shape seen 46 times, reply 3,4 played 39%
eeeee
eeWBe
eBeee
WWWeE
AN
34B8:32B8.
eeeee pro open shape seen 46 times, reply 2,3 played 45%
eeeee
eeWBe
eBWee
eeBWW
AN
23B8:44B8.
eeeee pro open shape seen 46 times, reply 4,4 played 80%
eeeee
eeWBe
eWeeB
eWBBW
AN
44B9.
eeeee pro open shape seen 46 times, reply 2,3 played 30%
eeeee
eeWBe
eWBWW
eeBeE
AN
23B8:25B7.
eeeee pro open shape seen 46 times, reply 2,3 played 45%
eeeee
eeWBe
BeeeB
eeWeE
AN
23B8:32B7.
eeeee pro open shape seen 46 times, reply 3,2 played 47%
eeeee
eeWBe
Weeee
eeWeB
AN
32B8:44B8.
eeeee pro open shape seen 46 times, reply 2,4 played 97%
eeeee
eeWBB
eeBWe
BBWWE
AN
24B9.
eeeee pro open shape seen 46 times, reply 2,4 played 50%
eeeee
eeWBB
eeBWW
WeeeE
AN
24B9:32B7.
eeeee pro open shape seen 46 times, reply 3,2 played 69%
eeeee
eeWBB
BeeWW
BeeeE
AN
32B9:34B7.
eeeee pro open shape seen 46 times, reply 3,2 played 39%
eeeee
eeWBB
BeWBW
eeeWW
AN
32B8:25B8.
eeeee pro open shape seen 46 times, reply 4,2 played 91%
eeeee
eeWBW
eeBWB
eeWWB
AN
42B9.
eeeee pro open shape seen 46 times, reply 2,3 played 52%
eeeee
eeWBW
eBWWB
eeBWB
AN
23B9:42B8.
eeeee pro open shape seen 46 times, reply 4,2 played 60%
eeeee
eeWBW
eBWWB
eWBBE
AN
42B9:23B7.
eeeee pro open shape seen 46 times, reply 2,4 played 56%
eeeee
eeWWe
eeBee
BeeeB
AN
24B9:23B7.
eeeee pro open shape seen 46 times, reply 5,3 played 67%
eeeee
eeWWe
eeBBB
eBeeE
AN
53B9:23B7.
eeeee pro open shape seen 46 times, reply 1,4 played 34%
eeeee
eeWWe
eWBee
eBWeE
AN
14B8:44B8:45B8.
eeeee pro open shape seen 46 times, reply 1,5 played 69%
eeeee
eeWWW
eeBBW
eBBWB
AN
15B9:23B7.
eeeee pro open shape seen 46 times, reply 1,5 played 39%
eeeee
eeWWW
eWeBB
eBeeE
AN
15B8:34B7:14B7.
eeeee pro open shape seen 46 times, reply 3,4 played 58%
eeeee
eBWeB
BWeeB
eeeeE
AN
34B9.
eeeee pro open shape seen 46 times, reply 3,2 played 97%
eeeee
eBWBe
eeeWe
eBWeE
AN
32B9.
eeeee pro open shape seen 46 times, reply 3,2 played 95%
eeeee
eBWBe
eBWWe
eBeeE
AN
32B9.
eeeee pro open shape seen 46 times, reply 3,2 played 100%
eeeee
eBWBe
eWeWe
eeeeE
AN
32B9.
eeeee pro open shape seen 46 times, reply 3,2 played 100%
eeeee
eBWBB
eeWWW
WeeeE
AN
32B9.
eeeee pro open shape seen 46 times, reply 2,2 played 41%
eeeee
eBWWe
WWBee
eeeeE
AN
22B8:13B7:44B7.
eeeee pro edge shape seen 46 times, reply 4,2 played 36%
eeeee
eWeee
eWBee
eeeBE
EN
42B8:33B7:25B7.
eeeee pro edge shape seen 46 times, reply 3,3 played 67%
eeeee
eWeee
eWBee
eBeeE
EN
33B9:35B7.
eeeee pro edge shape seen 46 times, reply 1,5 played 97%
eeeee
eWeWe
eBWee
eWBWE
EN
15B9.
eeeee pro edge shape seen 46 times, reply 3,5 played 100%
eeeee
eWBee
eBWBB
eWeWE
EN
35B9.
eeeee pro edge shape seen 46 times, reply 2,2 played 97%
eeeee
eWBBe
eWeee
eeeeE
EN
22B9.
eeeee pro edge shape seen 46 times, reply 2,2 played 97%
eeeee
eWBBB
eeWee
eeWBB
EN
22B9.
eeeee pro edge shape seen 46 times, reply 2,2 played 97%
eeeee
eWBBB
eeWWB
eeeWW
EN
22B9.
eeeee pro open shape seen 46 times, reply 1,4 played 56%
eeeee
eWWWe
eeBee
eBeeB
AN
14B9:54B7.
eeeee pro open shape seen 46 times, reply 3,2 played 100%
eeeee
BBWBB
eeWWW
WeeeE
AN
32B9.
eeeee pro open shape seen 46 times, reply 3,2 played 100%
eeeee
BBWBB
eWeWW
eeeeE
AN
32B9.
eeeee pro open shape seen 46 times, reply 5,1 played 41%
eeeeB
eeWee
eeeWB
eBeWE
AN
51B8.
eeeee pro open shape seen 46 times, reply 5,4 played 43%
eeeeB
eeWeB
eeeee
eWeBE
AN
54B8.
eeeee pro open shape seen 46 times, reply 4,2 played 95%
eeeeB
eeWBW
eBWBW
eeBWW
AN
42B9.
eeeee pro open shape seen 46 times, reply 3,5 played 78%
eeeeB
eBWWB
eeWBW
eeeBE
AN
35B9.
eeeee pro open shape seen 46 times, reply 3,2 played 43%
eeeBe
eeWee
eWeee
eeeeE
AN
32B8:21B7:13B7.
eeeee pro open shape seen 46 times, reply 1,4 played 71%
eeeBe
eBWee
eWBeW
eBWeE
AN
14B9:44B7.
eeeee pro open shape seen 46 times, reply 3,2 played 65%
eeeBe
BeWee
eeeee
eeeWE
AN
32B9:43B7.
eeeee pro open shape seen 46 times, reply 3,2 played 78%
eeeBe
BeWBW
eeBWW
eeBBW
AN
32B9.
eeeee pro open shape seen 46 times, reply 4,3 played 78%
eeeBe
WeWee
eeeBe
eeWBE
AN
43B9.
eeeee pro open shape seen 46 times, reply 3,2 played 71%
eeeBB
eeWWW
eeeee
WeeeE
AN
32B9:21B7.
eeeee pro open shape seen 46 times, reply 3,4 played 58%
eeeWe
eeWee
BeeBe
eeeeE
AN
34B9:25B7.
eeeee pro edge shape seen 46 times, reply 3,5 played 100%
eeeWe
eWBWB
eeWBB
eeeWE
EN
35B9.
eeeee pro open shape seen 46 times, reply 3,2 played 97%
eeeWe
BeWBB
eeWee
eeeeE
AN
32B9.
eeeee pro edge shape seen 46 times, reply 2,2 played 80%
eeBee
eWWBB
eeBWW
eeBBW
EN
22B9.
eeeee pro open shape seen 46 times, reply 4,2 played 97%
eeBeB
WeWBW
eeWWe
eeeeE
AN
42B9.
eeeee pro edge shape seen 46 times, reply 2,5 played 89%
eeBWe
eWeee
eBWWe
eeBeE
EN
25B9.
eeeee pro edge shape seen 46 times, reply 4,5 played 100%
eBBee
WWWee
eBWWe
eBBeB
EN
45B9.
eeeee pro edge shape seen 46 times, reply 3,4 played 100%
eBWee
eWBWW
eeeBW
eeeBB
EN
34B9.
eeeee pro corner shape seen 46 times, reply 3,2 played 93%
eWeee
eBWeW
eeBWe
eeBWE
CN
32B9.
eeeee pro edge shape seen 46 times, reply 2,1 played 63%
eWBee
eWBee
eeeee
eeWeE
EN
21B9:34B7.
eeeee pro corner shape seen 46 times, reply 4,2 played 56%
eWBee
eWBWe
eeWBB
eeWWB
CN
42B9:25B7.
eeeee pro open shape seen 46 times, reply 3,1 played 100%
BeWBB
eeWee
eeeee
eeeWE
AN
31B9.
eeeee pro corner shape seen 46 times, reply 2,1 played 80%
WBeee
eWBBB
eeWWW
eWeeE
CN
21B9:32B7.
eeeee pro edge shape seen 46 times, reply 1,3 played 54%
WBWee
eWBWe
WBBWe
eBBWE
EN
13B9:21B8.
eeeeW pro edge shape seen 46 times, reply 3,4 played 100%
eeWee
eWBWe
eBeBW
eeBeE
EN
34B9.
eeeWe pro edge shape seen 46 times, reply 2,5 played 86%
eeeee
eWeee
eBWWe
eeBBW
EN
25B9.
eeeWe pro edge shape seen 46 times, reply 2,4 played 91%
eeWee
eWeWe
eeWBB
eeBWE
EN
24B9.
eeBee pro edge shape seen 46 times, reply 5,1 played 54%
eeeee
eWWBe
eeeBe
eeWBE
EN
51B9:32B8.
eeWee pro edge shape seen 46 times, reply 4,4 played 67%
eeeee
eWeee
eBWee
eWBeE
EN
44B9:15B8.
eeeee pro open shape seen 45 times, reply 4,3 played 44%
eeeee
eeWee
eeeee
eWBBW
AN
43B8:24B8.
eeeee pro open shape seen 45 times, reply 3,4 played 22%
eeeee
eeWee
eeeeB
eBeeB
AN
34B7:23B7.
eeeee pro open shape seen 45 times, reply 5,2 played 33%
eeeee
eeWee
eeeeB
eWWWB
AN
52B8:42B7.
eeeee pro open shape seen 45 times, reply 5,2 played 33%
eeeee
eeWee
eeeeB
WeWeB
AN
52B8:24B7.
eeeee pro open shape seen 45 times, reply 2,3 played 48%
eeeee
eeWee
eeeeW
eBBBB
AN
23B8.
eeeee pro open shape seen 45 times, reply 2,3 played 64%
eeeee
eeWee
eeBWe
eBBWE
AN
23B9:15B7.
eeeee pro open shape seen 45 times, reply 2,4 played 37%
eeeee
eeWee
eeBWW
eWeBB
AN
24B8:35B8:23B7.
eeeee pro open shape seen 45 times, reply 2,4 played 73%
eeeee
eeWee
eeBWW
BeWBE
AN
24B9:25B7.
eeeee pro open shape seen 45 times, reply 4,3 played 82%
eeeee
eeWee
eeWBe
WBWBE
AN
43B9.
eeeee pro open shape seen 45 times, reply 2,3 played 55%
eeeee
eeWee
eBeeW
WBeeE
AN
23B9:14B7.
eeeee pro open shape seen 45 times, reply 2,5 played 31%
eeeee
eeWee
eBWeW
eeeeB
AN
25B8:35B7:23B7.
eeeee pro open shape seen 45 times, reply 4,2 played 46%
eeeee
eeWee
eWeBB
eeeBW
AN
42B8:52B7.
eeeee pro open shape seen 45 times, reply 2,3 played 44%
eeeee
eeWee
eWBeW
WBBeE
AN
23B8:43B8.
eeeee pro open shape seen 45 times, reply 3,4 played 42%
eeeee
eeWeB
eBeeB
eeeBW
AN
34B8:23B8.
eeeee pro open shape seen 45 times, reply 3,5 played 35%
eeeee
eeWeB
eBWee
eeeeE
AN
35B8:23B8.
eeeee pro open shape seen 45 times, reply 2,5 played 35%
eeeee
eeWeB
eBWBe
eeeWB
AN
25B8:35B8.
eeeee pro open shape seen 45 times, reply 2,3 played 80%
eeeee
eeWeW
eeBWB
eeBWE
AN
23B9.
eeeee pro open shape seen 45 times, reply 3,4 played 68%
eeeee
eeWeW
eBeBB
eeeeW
AN
34B9:43B7.
eeeee pro open shape seen 45 times, reply 3,4 played 68%
eeeee
eeWeW
eBeBW
eeeeB
AN
34B9.
eeeee pro open shape seen 45 times, reply 4,2 played 37%
eeeee
eeWBe
eeBWe
eeBWB
AN
42B8:23B7.
eeeee pro open shape seen 45 times, reply 2,4 played 73%
eeeee
eeWBe
eeBWe
BBWeW
AN
24B9:45B7.
eeeee pro open shape seen 45 times, reply 4,2 played 31%
eeeee
eeWBe
eeWee
eBeeE
AN
42B8:32B7.
eeeee pro open shape seen 45 times, reply 2,3 played 46%
eeeee
eeWBe
eBWee
eBeWE
AN
23B8.
eeeee pro open shape seen 45 times, reply 4,4 played 75%
eeeee
eeWBe
eWeee
eeWeW
AN
44B9.
eeeee pro open shape seen 45 times, reply 3,2 played 57%
eeeee
eeWBe
eWBeB
eBWBB
AN
32B9:44B7.
eeeee pro open shape seen 45 times, reply 3,2 played 28%
eeeee
eeWBe
Beeee
BWWeE
AN
32B7:44B7:42B7.
eeeee pro open shape seen 45 times, reply 3,2 played 31%
eeeee
eeWBe
BeWee
eeeWW
AN
32B8:42B7:41B7.
eeeee pro open shape seen 45 times, reply 2,4 played 40%
eeeee
eeWBB
eeBWB
eWeWW
AN
24B8:32B8.
eeeee pro open shape seen 45 times, reply 3,2 played 62%
eeeee
eeWBB
eeBWW
eWWeE
AN
32B9:24B7.
eeeee pro open shape seen 45 times, reply 2,3 played 51%
eeeee
eeWBB
eBBWW
eWWeE
AN
23B9:32B8.
eeeee pro open shape seen 45 times, reply 3,2 played 55%
eeeee
eeWBB
BeWWB
eeeeW
AN
32B9:41B7.
eeeee pro open shape seen 45 times, reply 1,5 played 62%
eeeee
eeWBW
eBWWB
eWBWB
AN
15B9:42B7:23B7.
eeeee pro open shape seen 45 times, reply 2,4 played 86%
eeeee
eeWWe
eeBee
eWBeE
AN
24B9.
eeeee pro open shape seen 45 times, reply 2,3 played 66%
eeeee
eeWWe
eeBWe
eBeWE
AN
23B9.
eeeee pro open shape seen 45 times, reply 1,5 played 28%
eeeee
eeWWW
eBWBW
eeBBB
AN
15B7:23B7:25B7.
eeeee pro open shape seen 45 times, reply 2,4 played 28%
eeeee
eBWeB
Weeee
eeeeE
AN
24B7:22B7:32B7.
eeeee pro open shape seen 45 times, reply 3,4 played 57%
eeeee
eBWBe
eeeeB
eeeWW
AN
34B9:32B8.
eeeee pro open shape seen 45 times, reply 3,4 played 46%
eeeee
eBWWe
eeeBe
BeeeE
AN
34B8:24B8.
eeeee pro edge shape seen 45 times, reply 2,4 played 55%
eeeee
eWeee
eeBee
eeeBE
EN
24B9:33B7.
eeeee pro edge shape seen 45 times, reply 2,2 played 86%
eeeee
eWBBe
eeWBe
eWeWB
EN
22B9.
eeeee pro edge shape seen 45 times, reply 5,4 played 28%
eeeee
eWWBe
eeBWe
eeeeE
EN
54B7:45B7:42B7.
eeeee pro open shape seen 45 times, reply 4,2 played 77%
eeeeB
eeWBW
WeeWe
eeeeE
AN
42B9:54B7.
eeeee pro open shape seen 45 times, reply 2,3 played 24%
eeeeW
eeWBW
eBWWB
eWBBE
AN
23B7:14B7:55B7:42B7.
eeeee pro open shape seen 45 times, reply 4,3 played 86%
eeeBe
eeWee
Weeee
eeBBE
AN
43B9.
eeeee pro open shape seen 45 times, reply 4,3 played 77%
eeeBe
eeWee
WeeBe
eeBeE
AN
43B9.
eeeee pro open shape seen 45 times, reply 5,4 played 40%
eeeBe
eeWWB
eWWBe
eWBBE
AN
54B8:52B7.
eeeee pro edge shape seen 45 times, reply 2,2 played 91%
eeeBe
eWBee
eeWWe
eWeeE
EN
22B9.
eeeee pro open shape seen 45 times, reply 3,2 played 37%
eeeBB
eeWWB
BeeeW
eeeeE
AN
32B8:35B7.
eeeee pro open shape seen 45 times, reply 4,4 played 97%
eeeWe
eWWBW
eeBeB
eeeeE
AN
44B9.
eeeee pro open shape seen 45 times, reply 2,4 played 91%
eeeWe
BeWee
eeBWe
eeeeE
AN
24B9.
eeeee pro edge shape seen 45 times, reply 3,3 played 73%
eeBee
eWeee
eeBeW
eeeeE
EN
33B9.
eeeee pro open shape seen 45 times, reply 4,3 played 97%
eeBee
eWWeB
eeBWe
eeeeE
AN
43B9.
eeeee pro open shape seen 45 times, reply 4,1 played 93%
eeBWW
eWWBB
eeWWB
eeeeE
AN
41B9.
eeeee pro open shape seen 45 times, reply 5,4 played 100%
eeWee
eWWBB
eWBWe
eeeeE
AN
54B9.
eeeee pro edge shape seen 45 times, reply 3,5 played 44%
eeWBe
eWeBe
eWBee
eBeeE
EN
35B8:41B8.
eeeee pro edge shape seen 45 times, reply 2,2 played 100%
eeWBe
eWBBe
eWBee
eeWWE
EN
22B9.
eeeee pro edge shape seen 45 times, reply 2,4 played 93%
eeWWB
eWBBe
eeeee
eeeBE
EN
24B9.
eeeee pro edge shape seen 45 times, reply 2,4 played 84%
eeWWW
eWBBW
eeeee
eeeBE
EN
24B9.
eeeee pro corner shape seen 45 times, reply 3,2 played 53%
eWeee
eBBWe
eWWBe
eeeeE
CN
32B9:42B8.
eeeee pro corner shape seen 45 times, reply 1,4 played 95%
Weeee
BWWWW
eBWBB
eBBeE
CN
14B9.
eeeeB pro edge shape seen 45 times, reply 2,2 played 95%
eeeee
eWBBe
eeWee
eeeWE
EN
22B9.
eeeBe pro edge shape seen 45 times, reply 2,2 played 100%
eeeBe
eWBee
eeWee
eeeWE
EN
22B9.
eeeWe pro edge shape seen 45 times, reply 2,5 played 66%
eeeee
eWeee
eBWWe
eeBWE
EN
25B9.
eeeWB pro edge shape seen 45 times, reply 4,3 played 68%
eeWeB
eWBee
eeeee
eeWeE
EN
43B9.
eeeee pro open shape seen 44 times, reply 3,4 played 81%
eeeee
eeWee
eeeBB
eeeWB
AN
34B9.
eeeee pro open shape seen 44 times, reply 4,2 played 38%
eeeee
eeWee
eeeBB
eWWBW
AN
42B8:34B7.
eeeee pro open shape seen 44 times, reply 5,3 played 40%
eeeee
eeWee
eeeWB
eeWBE
AN
53B8:24B7.
eeeee pro open shape seen 44 times, reply 2,4 played 29%
eeeee
eeWee
eeBWe
eeeWB
AN
24B7:23B7.
eeeee pro open shape seen 44 times, reply 2,3 played 43%
eeeee
eeWee
eBeBe
WeBWW
AN
23B8:34B8.
eeeee pro open shape seen 44 times, reply 2,3 played 56%
eeeee
eeWee
eBWeB
eBeWB
AN
23B9.
eeeee pro open shape seen 44 times, reply 4,3 played 50%
eeeee
eeWee
eBWBe
eeWBW
AN
43B9.
eeeee pro open shape seen 44 times, reply 2,5 played 25%
eeeee
eeWee
eWeeW
eeeBB
AN
25B7:52B7.
eeeee pro open shape seen 44 times, reply 4,3 played 34%
eeeee
eeWee
eWBeB
eeeBE
AN
43B8:35B7:23B7.
eeeee pro open shape seen 44 times, reply 4,4 played 79%
eeeee
eeWee
eWBeB
WBWeB
AN
44B9.
eeeee pro open shape seen 44 times, reply 3,5 played 77%
eeeee
eeWee
eWBWe
eBeeW
AN
35B9.
eeeee pro open shape seen 44 times, reply 4,3 played 50%
eeeee
eeWee
eWBWe
eWBBB
AN
43B9:23B7.
eeeee pro open shape seen 44 times, reply 2,4 played 86%
eeeee
eeWee
BeBWW
eeWBB
AN
24B9.
eeeee pro open shape seen 44 times, reply 5,2 played 36%
eeeee
eeWee
BeWBB
eeeeE
AN
52B8:35B7:42B7.
eeeee pro open shape seen 44 times, reply 2,4 played 34%
eeeee
eeWeB
eeeee
WeBeE
AN
24B8.
eeeee pro open shape seen 44 times, reply 2,3 played 29%
eeeee
eeWeB
eBeWB
eeeeW
AN
23B7.
eeeee pro open shape seen 44 times, reply 2,4 played 63%
eeeee
eeWeW
eeeee
WeBeB
AN
24B9.
eeeee pro open shape seen 44 times, reply 2,3 played 63%
eeeee
eeWeW
eeBWe
eeBWW
AN
23B9.
eeeee pro open shape seen 44 times, reply 2,3 played 72%
eeeee
eeWeW
eBeee
eeeWB
AN
23B9.
eeeee pro open shape seen 44 times, reply 3,4 played 50%
eeeee
eeWBe
eeeWB
BeeeW
AN
34B9:42B7.
eeeee pro open shape seen 44 times, reply 2,4 played 79%
eeeee
eeWBe
eeBWe
WeWeE
AN
24B9.
eeeee pro open shape seen 44 times, reply 3,2 played 47%
eeeee
eeWBe
eeBWB
eWWWB
AN
32B8:42B7.
eeeee pro open shape seen 44 times, reply 4,2 played 47%
eeeee
eeWBe
eeWBe
WeWeE
AN
42B8:32B7.
eeeee pro open shape seen 44 times, reply 4,2 played 47%
eeeee
eeWBe
eeWWB
eBBWW
AN
42B8:15B7.
eeeee pro open shape seen 44 times, reply 3,4 played 75%
eeeee
eeWBe
eBeee
eeeeW
AN
34B9.
eeeee pro open shape seen 44 times, reply 3,4 played 54%
eeeee
eeWBe
eBeee
BeeeE
AN
34B9:32B7.
eeeee pro open shape seen 44 times, reply 3,4 played 40%
eeeee
eeWBe
eBeee
BWWWE
AN
34B8:32B7.
eeeee pro open shape seen 44 times, reply 3,2 played 40%
eeeee
eeWBe
eBBWB
eBWWW
AN
32B8:42B8.
eeeee pro open shape seen 44 times, reply 4,2 played 52%
eeeee
eeWBe
eBWBW
eeWBB
AN
42B9:32B7.
eeeee pro open shape seen 44 times, reply 3,5 played 84%
eeeee
eeWBe
eWBWW
eeeBE
AN
35B9.
eeeee pro open shape seen 44 times, reply 3,2 played 31%
eeeee
eeWBe
Beeee
eeWeB
AN
32B8:42B7:44B7.
eeeee pro open shape seen 44 times, reply 4,2 played 38%
eeeee
eeWBe
BeeWe
eeeeW
AN
42B8:34B7.
eeeee pro open shape seen 44 times, reply 4,2 played 54%
eeeee
eeWBe
WeWee
BeeeE
AN
42B9.
eeeee pro open shape seen 44 times, reply 2,3 played 88%
eeeee
eeWBe
WBWWB
eeBBW
AN
23B9.
eeeee pro open shape seen 44 times, reply 3,2 played 59%
eeeee
eeWBB
eeeWe
BeeeE
AN
32B9:54B7.
eeeee pro open shape seen 44 times, reply 2,3 played 95%
eeeee
eeWBB
eeBWe
eBBWE
AN
23B9.
eeeee pro open shape seen 44 times, reply 2,4 played 56%
eeeee
eeWBB
eeBWe
eWeWE
AN
24B9:32B7.
eeeee pro open shape seen 44 times, reply 3,2 played 38%
eeeee
eeWBB
eeBWB
eBeWW
AN
32B8:23B8.
eeeee pro open shape seen 44 times, reply 2,4 played 84%
eeeee
eeWBB
BeBWB
eBWWW
AN
24B9.
eeeee pro open shape seen 44 times, reply 3,2 played 43%
eeeee
eeWBB
BeWeW
eeeWE
AN
32B8:41B7.
eeeee pro open shape seen 44 times, reply 2,4 played 75%
eeeee
eeWWe
eeBee
WeeeW
AN
24B9.
eeeee pro open shape seen 44 times, reply 1,4 played 27%
eeeee
eeWWe
eBWBe
WWBeE
AN
14B7:23B7:54B7.
eeeee pro open shape seen 44 times, reply 1,5 played 84%
eeeee
eeWWe
eBWBW
eWBBB
AN
15B9.
eeeee pro open shape seen 44 times, reply 5,3 played 52%
eeeee
eeWWe
eWeBW
eeeBE
AN
53B9:55B7.
eeeee pro open shape seen 44 times, reply 2,3 played 38%
eeeee
eeWWB
eBeBW
eeeBE
AN
23B8:25B7:52B7.
eeeee pro open shape seen 44 times, reply 5,5 played 45%
eeeee
eeWWB
eWBBW
eeeeE
AN
55B8:52B8.
eeeee pro open shape seen 44 times, reply 2,4 played 70%
eeeee
eBWeW
eeeeW
eeWeB
AN
24B9:52B7.
eeeee pro open shape seen 44 times, reply 3,2 played 95%
eeeee
eBWeW
eeWBW
eBWWB
AN
32B9.
eeeee pro open shape seen 44 times, reply 3,4 played 90%
eeeee
eBWWW
BeeBB
eeeeE
AN
34B9.
eeeee pro edge shape seen 44 times, reply 3,2 played 27%
eeeee
eWeee
eeeBe
eeWeB
EN
32B7:34B7:42B7.
eeeee pro edge shape seen 44 times, reply 3,2 played 86%
eeeee
eWBee
eWeee
eWBBE
EN
32B9.
eeeee pro edge shape seen 44 times, reply 3,2 played 45%
eeeee
eWBeB
eeWeB
eeeWW
EN
32B8:22B7.
eeeee pro edge shape seen 44 times, reply 4,3 played 47%
eeeee
eWBeB
eeWeW
eeeeW
EN
43B8:32B7.
eeeee pro edge shape seen 44 times, reply 2,2 played 100%
eeeee
eWBBe
eeWBe
eeWBW
EN
22B9.
eeeee pro open shape seen 44 times, reply 3,4 played 50%
eeeee
eWWeW
eBeBe
eeeeE
AN
34B9:14B7.
eeeee pro open shape seen 44 times, reply 5,5 played 36%
eeeee
eWWWe
eBWBW
eeBBE
AN
55B8:53B7:25B7.
eeeee pro open shape seen 44 times, reply 3,4 played 34%
eeeee
BeWeB
eeeeB
eeeeW
AN
34B8:32B7.
eeeee pro open shape seen 44 times, reply 1,5 played 63%
eeeee
BWWeW
WBeee
eeeeE
AN
15B9:25B7.
eeeee pro edge shape seen 44 times, reply 1,5 played 100%
eeeee
WeeWe
BWWee
eBeeE
EN
15B9.
eeeee pro open shape seen 44 times, reply 2,4 played 36%
eeeeB
eeWee
eeeee
eBWWE
AN
24B8.
eeeee pro open shape seen 44 times, reply 1,3 played 27%
eeeeB
eeWee
eeeee
BeWeW
AN
13B7:31B7.
eeeee pro open shape seen 44 times, reply 3,2 played 84%
eeeeB
eBWeB
eeWeB
eeeeE
AN
32B9.
eeeee pro edge shape seen 44 times, reply 2,2 played 100%
eeeeB
eWBBB
eeWee
eeWBB
EN
22B9.
eeeee pro open shape seen 44 times, reply 3,4 played 88%
eeeeW
eeWee
eBeBB
eeBWW
AN
34B9.
eeeee pro open shape seen 44 times, reply 3,2 played 40%
eeeeW
eBWee
eBWee
eeeeE
AN
32B8:22B8.
eeeee pro edge shape seen 44 times, reply 4,2 played 77%
eeeeW
eWBBB
eeWWW
eeeeE
EN
42B9.
eeeee pro open shape seen 44 times, reply 1,3 played 18%
eeeBe
eeWee
eBeWe
WBeeE
AN
13B7.
eeeee pro open shape seen 44 times, reply 4,3 played 100%
eeeBe
eeWeB
eWeBW
eeeBW
AN
43B9.
eeeee pro open shape seen 44 times, reply 5,3 played 88%
eeeBe
eeWWe
eWWBe
eeeBE
AN
53B9.
eeeee pro open shape seen 44 times, reply 3,2 played 75%
eeeBe
eBWee
eeeWe
eWeeE
AN
32B9.
eeeee pro open shape seen 44 times, reply 3,2 played 100%
eeeBe
eBWWB
eeeee
eWeWE
AN
32B9.
eeeee pro edge shape seen 44 times, reply 2,5 played 97%
eeeBe
eWWWB
eeWBW
eeBBB
EN
25B9.
eeeee pro edge shape seen 44 times, reply 1,2 played 79%
eeeBe
WBBee
eWBWe
eeWeE
EN
12B9.
eeeee pro open shape seen 44 times, reply 2,3 played 86%
eeeBB
eeWBW
eWBWW
eeBeE
AN
23B9.
eeeee pro open shape seen 44 times, reply 3,2 played 88%
eeeBB
eBWeW
eeWee
WeeeE
AN
32B9.
eeeee pro open shape seen 44 times, reply 3,2 played 29%
eeeBW
eeWWB
eeeBe
BeeeE
AN
32B7:51B7:34B7:54B7.
eeeee pro edge shape seen 44 times, reply 2,4 played 68%
eeeWe
eWBee
eeWee
eeeeE
EN
24B9.
eeeee pro edge shape seen 44 times, reply 4,3 played 50%
eeeWe
eWBee
eeWBe
eeWBE
EN
43B9:32B8:22B7.
eeeee pro open shape seen 44 times, reply 3,5 played 95%
eeeWe
BeWee
eeWBB
eeeWE
AN
35B9.
eeeee pro open shape seen 44 times, reply 1,5 played 61%
eeBee
eeWWe
WWWBe
eBBBE
AN
15B9:42B7.
eeeee pro edge shape seen 44 times, reply 3,3 played 61%
eeBee
eWeee
eeeee
eBeWE
EN
33B9:34B7:22B7.
eeeee pro edge shape seen 44 times, reply 4,4 played 79%
eeBee
eWeee
eBWee
eWBBE
EN
44B9:33B7.
eeeee pro open shape seen 44 times, reply 2,2 played 40%
eeBee
eWWeB
eeeee
WeeeE
AN
22B8:42B8:43B7.
eeeee pro edge shape seen 44 times, reply 2,2 played 84%
eeBBB
eWeWe
eeWee
eeeeE
EN
22B9.
eeeee pro open shape seen 44 times, reply 4,3 played 75%
eeBWe
eeWee
BeeBe
eeeeE
AN
43B9.
eeeee pro open shape seen 44 times, reply 4,3 played 100%
eeBWe
WWWee
BBBeB
eeeeE
AN
43B9.
eeeee pro edge shape seen 44 times, reply 2,4 played 97%
eeWee
eWeee
eeBBe
eBWWE
EN
24B9.
eeeee pro edge shape seen 44 times, reply 1,2 played 79%
eeWee
WBBee
eWBBB
eWWWE
EN
12B9.
eeeee pro edge shape seen 44 times, reply 3,4 played 56%
eeWeB
eWBee
eeeee
eeeWE
EN
34B9:43B7.
eeeee pro open shape seen 44 times, reply 5,4 played 65%
eeWBe
eWWWB
WeWBe
eeBeE
AN
54B9:55B7.
eeeee pro edge shape seen 44 times, reply 2,4 played 90%
eeWWe
eWBBB
eeeee
eeWeB
EN
24B9.
eeeee pro corner shape seen 44 times, reply 3,3 played 56%
eWeee
eBeWW
eeeeB
eeBeE
CN
33B9:32B8.
eeeee pro corner shape seen 44 times, reply 3,2 played 95%
eWeee
eBWee
eeBWW
eeBeE
CN
32B9.
eeeee pro corner shape seen 44 times, reply 2,4 played 65%
eWeee
eBWWe
eeBBe
eeeeB
CN
24B9.
eeeee pro corner shape seen 44 times, reply 3,1 played 36%
eWBee
eWBWe
eeWBe
eeWBE
CN
31B8:53B7:42B7.
eeeee pro corner shape seen 44 times, reply 3,2 played 52%
WBeee
eWBBe
eeWeB
eWeWW
CN
32B9:21B8.
eeeeB pro open shape seen 44 times, reply 4,3 played 65%
eeeBe
eeWee
eeeBe
WeeeE
AN
43B9.
eeeBB pro edge shape seen 44 times, reply 2,2 played 100%
eeBeW
eWBWe
eeWee
eWeWE
EN
22B9.
eeeWe pro edge shape seen 44 times, reply 2,4 played 100%
eeWee
eWBBe
eeeee
eeWBE
EN
24B9.
eeBee pro edge shape seen 44 times, reply 3,3 played 47%
eBWee
eWeee
eeeee
eeWeE
EN
33B8:42B8.
eeBeB pro edge shape seen 44 times, reply 2,1 played 93%
eBWWe
eWeee
eeeee
eeWeE
EN
21B9.
eeBWe pro edge shape seen 44 times, reply 2,2 played 88%
eeeBe
eWeBe
eeeee
eeWeE
EN
22B9.
eeWee pro edge shape seen 44 times, reply 2,2 played 50%
eeeee
eWBee
eeeee
eWeeE
EN
22B9:34B8.
eBWWW pro edge shape seen 44 times, reply 1,5 played 97%
eBBWB
WWWBe
BeWBe
eWWBE
EN
15B9.
eeeee pro open shape seen 43 times, reply 3,4 played 51%
eeeee
eeWee
eeeeB
eBBeB
AN
34B9:42B7.
eeeee pro open shape seen 43 times, reply 4,3 played 23%
eeeee
eeWee
eeeeB
WeWWB
AN
43B7.
eeeee pro open shape seen 43 times, reply 4,2 played 34%
eeeee
eeWee
eeeBB
eWeBW
AN
42B8:52B7.
eeeee pro open shape seen 43 times, reply 2,3 played 27%
eeeee
eeWee
eeeWe
eBeeB
AN
23B7.
eeeee pro open shape seen 43 times, reply 1,3 played 34%
eeeee
eeWee
eeeWB
eBeWB
AN
13B8:23B7.
eeeee pro open shape seen 43 times, reply 2,3 played 67%
eeeee
eeWee
eeBWW
BeBWB
AN
23B9.
eeeee pro open shape seen 43 times, reply 2,3 played 25%
eeeee
eeWee
eBWeB
BeeeE
AN
23B7:35B7:12B7.
eeeee pro open shape seen 43 times, reply 4,3 played 23%
eeeee
eeWee
eWeeB
BeeeE
AN
43B7.
eeeee pro open shape seen 43 times, reply 2,3 played 79%
eeeee
eeWee
WeBWW
eeBBB
AN
23B9.
eeeee pro open shape seen 43 times, reply 1,4 played 65%
eeeee
eeWeB
eBWee
eWBBE
AN
14B9.
eeeee pro open shape seen 43 times, reply 4,4 played 69%
eeeee
eeWeB
eWBee
eeeeW
AN
44B9.
eeeee pro open shape seen 43 times, reply 1,3 played 37%
eeeee
eeWeW
eeeee
eBBeW
AN
13B8:23B7.
eeeee pro open shape seen 43 times, reply 2,3 played 81%
eeeee
eeWeW
eeBWW
eeBBW
AN
23B9.
eeeee pro open shape seen 43 times, reply 1,5 played 32%
eeeee
eeWeW
eBWee
eeBeB
AN
15B8:25B8:23B7.
eeeee pro open shape seen 43 times, reply 5,5 played 37%
eeeee
eeWeW
eBWBe
eeBWE
AN
55B8:54B7.
eeeee pro open shape seen 43 times, reply 4,4 played 37%
eeeee
eeWeW
eWBee
eBeeE
AN
44B8:23B8:14B7.
eeeee pro open shape seen 43 times, reply 2,5 played 58%
eeeee
eeWeW
eWBeW
eeeBB
AN
25B9:23B8.
eeeee pro open shape seen 43 times, reply 5,4 played 37%
eeeee
eeWeW
WeBWe
eeeBE
AN
54B8:35B8:24B7.
eeeee pro open shape seen 43 times, reply 3,2 played 53%
eeeee
eeWBe
eeeee
WeeWW
AN
32B9:42B8.
eeeee pro open shape seen 43 times, reply 3,2 played 72%
eeeee
eeWBe
eeeeB
eWeWE
AN
32B9.
eeeee pro open shape seen 43 times, reply 4,2 played 83%
eeeee
eeWBe
eeWee
WeWBE
AN
42B9.
eeeee pro open shape seen 43 times, reply 3,4 played 74%
eeeee
eeWBe
eBeee
eeeWW
AN
34B9:32B7.
eeeee pro open shape seen 43 times, reply 4,2 played 48%
eeeee
eeWBe
eBBWe
eeeWE
AN
42B8:32B8.
eeeee pro open shape seen 43 times, reply 2,3 played 74%
eeeee
eeWBe
eBBWW
BWWeE
AN
23B9.
eeeee pro open shape seen 43 times, reply 5,3 played 48%
eeeee
eeWBe
eWBWe
eeBeE
AN
53B8.
eeeee pro open shape seen 43 times, reply 1,3 played 48%
eeeee
eeWBe
BWeee
eeeeE
AN
13B8:44B7.
eeeee pro open shape seen 43 times, reply 4,2 played 34%
eeeee
eeWBe
WeBWB
eeeWW
AN
42B8:23B8:53B7.
eeeee pro open shape seen 43 times, reply 2,3 played 90%
eeeee
eeWBe
WBWee
eBeWE
AN
23B9.
eeeee pro open shape seen 43 times, reply 3,2 played 44%
eeeee
eeWBB
eeWBW
eeWWE
AN
32B8:41B7:55B7.
eeeee pro open shape seen 43 times, reply 3,2 played 34%
eeeee
eeWBB
eBWBW
eeBWE
AN
32B8:15B7.
eeeee pro open shape seen 43 times, reply 3,2 played 46%
eeeee
eeWBB
BeWBW
eeeWE
AN
32B8:35B7.
eeeee pro open shape seen 43 times, reply 3,2 played 74%
eeeee
eeWBB
WeeWB
eeeWW
AN
32B9:23B7.
eeeee pro open shape seen 43 times, reply 2,3 played 79%
eeeee
eeWBW
eeBWW
eBeBE
AN
23B9.
eeeee pro open shape seen 43 times, reply 2,3 played 81%
eeeee
eeWWe
eeBee
eBeeB
AN
23B9.
eeeee pro open shape seen 43 times, reply 2,4 played 90%
eeeee
eeWWe
eeBWe
eWBBW
AN
24B9.
eeeee pro open shape seen 43 times, reply 2,5 played 88%
eeeee
eeWWe
eBWBe
WeBWE
AN
25B9.
eeeee pro open shape seen 43 times, reply 2,3 played 34%
eeeee
eeWWe
eBWBB
eeBWE
AN
23B8:55B7.
eeeee pro open shape seen 43 times, reply 5,2 played 51%
eeeee
eeWWB
eeeBe
WeeeE
AN
52B9:34B7:54B7.
eeeee pro open shape seen 43 times, reply 3,5 played 100%
eeeee
eeWWB
eWBBW
eeeWE
AN
35B9.
eeeee pro open shape seen 43 times, reply 3,2 played 62%
eeeee
eBWeB
eeeee
BeWeE
AN
32B9.
eeeee pro open shape seen 43 times, reply 3,2 played 60%
eeeee
eBWeB
eWBeB
eeWeE
AN
32B9:44B8.
eeeee pro open shape seen 43 times, reply 2,5 played 69%
eeeee
eBWeB
BWeWW
eeeeE
AN
25B9.
eeeee pro open shape seen 43 times, reply 3,2 played 51%
eeeee
eBWBe
eeWWW
eWeeE
AN
32B9.
eeeee pro open shape seen 43 times, reply 3,2 played 95%
eeeee
eBWBe
eWeWB
eeeeE
AN
32B9.
eeeee pro edge shape seen 43 times, reply 1,5 played 88%
eeeee
eWeee
eeWWW
eWBBE
EN
15B9.
eeeee pro edge shape seen 43 times, reply 4,4 played 83%
eeeee
eWeee
eBWeW
eWBeE
EN
44B9.
eeeee pro edge shape seen 43 times, reply 2,5 played 48%
eeeee
eWeee
eBWWe
eeBWB
EN
25B8:15B8.
eeeee pro edge shape seen 43 times, reply 3,2 played 72%
eeeee
eWeWe
eBWee
eBBWW
EN
32B9.
eeeee pro edge shape seen 43 times, reply 2,2 played 34%
eeeee
eWBeB
eeWeB
eeeeB
EN
22B8:24B7:32B7.
eeeee pro edge shape seen 43 times, reply 1,5 played 97%
eeeee
eWWBe
eBBWe
eWBWE
EN
15B9.
eeeee pro edge shape seen 43 times, reply 1,3 played 67%
eeeee
eWWWW
eBBBe
eeeeE
EN
13B9:14B7.
eeeee pro open shape seen 43 times, reply 2,3 played 62%
eeeee
BeWWW
eeBBW
eeeBB
AN
23B9:24B7.
eeeee pro edge shape seen 43 times, reply 1,5 played 100%
eeeee
WeeWe
BWWeW
eBBeE
EN
15B9.
eeeee pro open shape seen 43 times, reply 4,4 played 18%
eeeeB
eeWee
eeeee
eWeeE
AN
44B7.
eeeee pro open shape seen 43 times, reply 2,3 played 58%
eeeeB
eeWee
eBeeW
eeeeW
AN
23B9:41B7.
eeeee pro open shape seen 43 times, reply 4,2 played 88%
eeeeB
eeWBW
BeeWe
eeeeE
AN
42B9.
eeeee pro edge shape seen 43 times, reply 2,2 played 100%
eeeeB
eWBBe
eeWBe
eeWBE
EN
22B9.
eeeee pro edge shape seen 43 times, reply 2,2 played 74%
eeeeB
eWBBW
eeWWB
eeeeB
EN
22B9.
eeeee pro open shape seen 43 times, reply 3,4 played 41%
eeeeW
eeWee
Beeee
eeeBE
AN
34B8:24B7.
eeeee pro open shape seen 43 times, reply 1,1 played 48%
eeeeW
BeWeW
eeWBB
eeeeE
AN
11B8:43B7:21B7.
eeeee pro open shape seen 43 times, reply 3,2 played 58%
eeeBe
eeWee
eeeee
WeWeE
AN
32B9.
eeeee pro open shape seen 43 times, reply 2,3 played 46%
eeeBe
eeWee
eBeee
eeeeE
AN
23B8:12B7.
eeeee pro open shape seen 43 times, reply 2,3 played 83%
eeeBe
eeWeB
eBWWB
eWBBW
AN
23B9.
eeeee pro open shape seen 43 times, reply 5,2 played 25%
eeeBe
eeWWB
eeeBW
BeeeE
AN
52B7:34B7:55B7:45B7.
eeeee pro open shape seen 43 times, reply 5,5 played 58%
eeeBe
eeWWB
eWeBW
eeeeE
AN
55B9:52B7.
eeeee pro open shape seen 43 times, reply 5,4 played 25%
eeeBe
eeWWB
Beeee
BeeeW
AN
54B7:32B7.
eeeee pro open shape seen 43 times, reply 3,2 played 41%
eeeBe
eBWee
eWBee
eWBeE
AN
32B8:43B8.
eeeee pro open shape seen 43 times, reply 3,4 played 46%
eeeBe
WeWWB
eeeBW
eeeeE
AN
34B8:52B7:32B7.
eeeee pro open shape seen 43 times, reply 4,3 played 81%
eeeBW
eeWeB
BeeBe
eeeeE
AN
43B9.
eeeee pro open shape seen 43 times, reply 5,1 played 95%
eeeBW
eeWWB
eeWBe
WWWBE
AN
51B9.
eeeee pro open shape seen 43 times, reply 2,2 played 97%
eeeWe
eBWeB
eWeee
eeeeE
AN
22B9.
eeeee pro edge shape seen 43 times, reply 2,5 played 93%
eeeWe
eWeee
eBWWe
eeBeB
EN
25B9.
eeeee pro edge shape seen 43 times, reply 2,4 played 95%
eeeWe
eWeWB
eeBBW
eeeeB
EN
24B9.
eeeee pro open shape seen 43 times, reply 4,4 played 97%
eeeWe
eWWBW
eBBeB
eeeeE
AN
44B9.
eeeee pro open shape seen 43 times, reply 3,2 played 37%
eeeWB
eeWBe
eeeee
BeeeE
AN
32B8:44B7:41B7.
eeeee pro open shape seen 43 times, reply 2,4 played 48%
eeeWW
WeWeB
eeBee
eeeeE
AN
24B8:43B8.
eeeee pro open shape seen 43 times, reply 4,2 played 53%
eeBee
eeWeB
WeWBe
eeeeE
AN
42B9:43B8.
eeeee pro open shape seen 43 times, reply 2,3 played 100%
eeBee
eeWWe
WBWBe
eeBWE
AN
23B9.
eeeee pro open shape seen 43 times, reply 4,2 played 97%
eeBee
eWWBW
eeBWe
eeeeE
AN
42B9.
eeeee pro open shape seen 43 times, reply 4,2 played 37%
eeBeW
eWWee
eeeee
eBeeE
AN
42B8:22B7:43B7.
eeeee pro open shape seen 43 times, reply 2,2 played 97%
eeBBB
WBWWW
eWBee
eeeeE
AN
22B9.
eeeee pro edge shape seen 43 times, reply 2,4 played 62%
eeWee
eWeWe
eeWBB
eeBeE
EN
24B9:25B8.
eeeee pro edge shape seen 43 times, reply 2,4 played 88%
eeWWe
eWBBW
eeeeB
eeeBE
EN
24B9.
eeeee pro open shape seen 43 times, reply 2,3 played 97%
eBeeW
eeWee
eBeWe
eBWeE
AN
23B9.
eeeee pro open shape seen 43 times, reply 3,4 played 83%
eBeeW
eeWWB
eBeBe
eeeeE
AN
34B9.
eeeee pro open shape seen 43 times, reply 3,2 played 93%
eBeBB
eeWeW
WeeWe
eeeeE
AN
32B9.
eeeee pro open shape seen 43 times, reply 1,3 played 100%
eWeeW
eeWWe
eWBee
eeBeB
AN
13B9.
eeeee pro edge shape seen 43 times, reply 3,3 played 90%
eWBee
WBeee
eWBBe
eWWBE
EN
33B9.
eeeee pro open shape seen 43 times, reply 3,2 played 58%
BeeBB
eeWeW
eeeee
eeeeW
AN
32B9:43B7.
eeeBe pro edge shape seen 43 times, reply 2,4 played 60%
eeeee
eWeWe
eeeee
eeBBE
EN
24B9.
eeeBe pro edge shape seen 43 times, reply 2,1 played 48%
eeBee
eWWWe
eeeee
eeBeE
EN
21B8:55B7.
eeeBW pro edge shape seen 43 times, reply 2,2 played 53%
eeBWe
eWBWe
eBWWe
eeBWE
EN
22B9:25B8.
eeeWe pro edge shape seen 43 times, reply 2,4 played 97%
eeWee
eWBBe
eeeee
eeBeE
EN
24B9.
eeeee pro open shape seen 42 times, reply 4,2 played 26%
eeeee
eeWee
eeeeB
BWWeE
AN
42B7:52B7.
eeeee pro open shape seen 42 times, reply 4,3 played 45%
eeeee
eeWee
eeBWe
eWeBW
AN
43B8:24B8.
eeeee pro open shape seen 42 times, reply 5,2 played 47%
eeeee
eeWee
eeWBB
eWBeE
AN
52B8:42B8.
eeeee pro open shape seen 42 times, reply 2,3 played 38%
eeeee
eeWee
eBeeW
eeWWB
AN
23B8:12B7.
eeeee pro open shape seen 42 times, reply 4,4 played 88%
eeeee
eeWee
eWBeB
BBWeE
AN
44B9.
eeeee pro open shape seen 42 times, reply 1,2 played 19%
eeeee
eeWee
BeeeW
eeeWB
AN
12B7.
eeeee pro open shape seen 42 times, reply 4,3 played 23%
eeeee
eeWeB
eeeee
BeWBB
AN
43B7:13B7.
eeeee pro open shape seen 42 times, reply 3,5 played 23%
eeeee
eeWeB
eeeee
WeeeB
AN
35B7.
eeeee pro open shape seen 42 times, reply 4,2 played 21%
eeeee
eeWeB
eeeBe
eWWWB
AN
42B7:51B7.
eeeee pro open shape seen 42 times, reply 2,5 played 26%
eeeee
eeWeW
eWeee
eeeBE
AN
25B7:42B7.
eeeee pro open shape seen 42 times, reply 2,3 played 92%
eeeee
eeWeW
eWBeW
eeBeB
AN
23B9.
eeeee pro open shape seen 42 times, reply 2,3 played 85%
eeeee
eeWeW
eWBeW
eWBeW
AN
23B9.
eeeee pro open shape seen 42 times, reply 2,3 played 80%
eeeee
eeWeW
BeBee
eeeeB
AN
23B9.
eeeee pro open shape seen 42 times, reply 4,4 played 83%
eeeee
eeWeW
WWBee
eBeeE
AN
44B9.
eeeee pro open shape seen 42 times, reply 4,4 played 40%
eeeee
eeWBe
eeeee
eWeeW
AN
44B8:32B8.
eeeee pro open shape seen 42 times, reply 4,4 played 57%
eeeee
eeWBe
eeeeW
eWBBW
AN
44B9:24B7.
eeeee pro open shape seen 42 times, reply 4,5 played 95%
eeeee
eeWBe
eeBWB
eeWeW
AN
45B9.
eeeee pro open shape seen 42 times, reply 4,2 played 40%
eeeee
eeWBe
eeWWB
BeBBW
AN
42B8:32B7.
eeeee pro open shape seen 42 times, reply 3,2 played 47%
eeeee
eeWBe
eBWBe
WBWBE
AN
32B8:14B7:42B7.
eeeee pro open shape seen 42 times, reply 4,2 played 69%
eeeee
eeWBe
BeWBe
BeWBE
AN
42B9.
eeeee pro open shape seen 42 times, reply 3,2 played 57%
eeeee
eeWBe
BeWBe
BWeWB
AN
32B9:42B8.
eeeee pro open shape seen 42 times, reply 4,2 played 92%
eeeee
eeWBe
BWeWe
eWeeE
AN
42B9.
eeeee pro open shape seen 42 times, reply 4,2 played 28%
eeeee
eeWBe
WeWeW
eeeeE
AN
42B7:32B7.
eeeee pro open shape seen 42 times, reply 4,2 played 52%
eeeee
eeWBe
WWeee
eeBeE
AN
42B9:32B7.
eeeee pro open shape seen 42 times, reply 3,2 played 78%
eeeee
eeWBB
eeeWB
eWeWB
AN
32B9.
eeeee pro open shape seen 42 times, reply 4,2 played 64%
eeeee
eeWBW
eeWeB
eeeeB
AN
42B9.
eeeee pro open shape seen 42 times, reply 4,2 played 78%
eeeee
eeWBW
eBeWB
eeeWW
AN
42B9:52B7.
eeeee pro open shape seen 42 times, reply 5,3 played 26%
eeeee
eeWWe
eeeeB
eBWWB
AN
53B7:15B7.
eeeee pro open shape seen 42 times, reply 2,4 played 69%
eeeee
eeWWe
eeBee
WeeeB
AN
24B9:23B7.
eeeee pro open shape seen 42 times, reply 3,4 played 59%
eeeee
eeWWe
eBeBe
WeeeE
AN
34B9.
eeeee pro open shape seen 42 times, reply 3,4 played 69%
eeeee
eeWWe
eBeBW
eWeBB
AN
34B9:15B8.
eeeee pro open shape seen 42 times, reply 1,5 played 80%
eeeee
eeWWW
eBWBW
eWBBB
AN
15B9.
eeeee pro open shape seen 42 times, reply 2,2 played 52%
eeeee
eBWeB
eBWee
eeWeB
AN
22B9:32B8.
eeeee pro open shape seen 42 times, reply 2,2 played 50%
eeeee
eBWeW
eeeWe
eBeeE
AN
22B9.
eeeee pro open shape seen 42 times, reply 4,3 played 97%
eeeee
eBWeW
WWBee
WBBeE
AN
43B9.
eeeee pro open shape seen 42 times, reply 3,2 played 100%
eeeee
eBWBe
eBWeB
eeeWB
AN
32B9.
eeeee pro open shape seen 42 times, reply 2,4 played 64%
eeeee
eBWWe
eeeBe
eeeBE
AN
24B9.
eeeee pro edge shape seen 42 times, reply 3,4 played 100%
eeeee
eWeWe
eBeee
eeeWW
EN
34B9.
eeeee pro edge shape seen 42 times, reply 3,2 played 42%
eeeee
eWBee
eeeeB
eeWWB
EN
32B8:22B7:24B7.
eeeee pro edge shape seen 42 times, reply 3,2 played 54%
eeeee
eWBee
eeWBe
eeWeB
EN
32B9:22B7.
eeeee pro edge shape seen 42 times, reply 3,2 played 92%
eeeee
eWBee
eWeBe
WBBeE
EN
32B9.
eeeee pro edge shape seen 42 times, reply 3,2 played 92%
eeeee
eWBee
eWBee
eWBWW
EN
32B9.
eeeee pro edge shape seen 42 times, reply 3,2 played 42%
eeeee
eWBeB
eeWee
eeeWB
EN
32B8:44B8.
eeeee pro edge shape seen 42 times, reply 2,5 played 45%
eeeee
eWWee
eBWee
eeBWE
EN
25B8:44B7.
eeeee pro open shape seen 42 times, reply 5,4 played 92%
eeeee
eWWWB
eWBBe
BBWWB
AN
54B9.
eeeee pro open shape seen 42 times, reply 3,2 played 66%
eeeee
BeWeB
eeeeB
eeWBE
AN
32B9:14B7.
eeeee pro open shape seen 42 times, reply 3,5 played 52%
eeeee
BeWBW
eeBWW
eeeBB
AN
35B9:42B7.
eeeee pro edge shape seen 42 times, reply 1,5 played 97%
eeeee
WeeWe
BWWeW
eBBBE
EN
15B9.
eeeee pro edge shape seen 42 times, reply 1,2 played 97%
eeeee
WBBBB
eWBWW
eeWeE
EN
12B9.
eeeee pro open shape seen 42 times, reply 2,3 played 42%
eeeeB
eeWee
eBeee
eeeeW
AN
23B8.
eeeee pro open shape seen 42 times, reply 4,5 played 61%
eeeeB
eeWeW
eBWee
eeBeW
AN
45B9.
eeeee pro open shape seen 42 times, reply 4,2 played 47%
eeeeB
eeWeW
BeeeW
eeeeE
AN
42B8:22B7.
eeeee pro open shape seen 42 times, reply 4,4 played 42%
eeeeB
BBWee
WWBee
eeeeE
AN
44B8:32B8.
eeeee pro open shape seen 42 times, reply 3,2 played 30%
eeeeW
eBWee
eWeeW
eeeeE
AN
32B8:14B7:22B7:13B7.
eeeee pro edge shape seen 42 times, reply 3,5 played 85%
eeeeW
eWWWB
eWBBB
eBeeE
EN
35B9.
eeeee pro open shape seen 42 times, reply 3,4 played 38%
eeeeW
BWWee
eBeee
eeeeE
AN
34B8:12B8:14B7.
eeeee pro open shape seen 42 times, reply 4,3 played 78%
eeeBe
eeWee
eeBeW
BeeeE
AN
43B9.
eeeee pro open shape seen 42 times, reply 4,3 played 78%
eeeBe
eeWee
eeWBe
WeeeE
AN
43B9.
eeeee pro open shape seen 42 times, reply 2,3 played 23%
eeeBe
eeWee
eBWee
eBeeE
AN
23B7:35B7:12B7.
eeeee pro open shape seen 42 times, reply 3,2 played 61%
eeeBe
eeWee
BeeWe
eBeeE
AN
32B9:12B7.
eeeee pro edge shape seen 42 times, reply 2,5 played 76%
eeeBe
eWeee
eBWWe
eeBeE
EN
25B9.
eeeee pro open shape seen 42 times, reply 5,4 played 40%
eeeBe
eWWWB
eeWBe
eBeeE
AN
54B8:35B7.
eeeee pro open shape seen 42 times, reply 3,2 played 92%
eeeBB
eBWWW
eeeee
eeeeW
AN
32B9.
eeeee pro edge shape seen 42 times, reply 2,2 played 100%
eeeBB
eWBeW
eeWBe
eeWeE
EN
22B9.
eeeee pro open shape seen 42 times, reply 3,2 played 95%
eeeWe
eBWBe
eeWee
eeeeE
AN
32B9.
eeeee pro edge shape seen 42 times, reply 2,5 played 90%
eeeWe
eWeee
eBWWe
eeBBW
EN
25B9.
eeeee pro edge shape seen 42 times, reply 5,2 played 69%
eeeWe
eWBWB
eeWBe
eeWBE
EN
52B9.
eeeee pro open shape seen 42 times, reply 1,4 played 57%
eeeWe
eWWeB
eBeBe
eeeeE
AN
14B9:34B8.
eeeee pro open shape seen 42 times, reply 2,3 played 64%
eeBee
eeWeW
eeeee
WeeeE
AN
23B9.
eeeee pro open shape seen 42 times, reply 2,3 played 92%
eeBee
eeWeW
eWBee
BBWWE
AN
23B9.
eeeee pro edge shape seen 42 times, reply 2,5 played 97%
eeBeW
eWeee
eBWWe
eeBeE
EN
25B9.
eeeee pro edge shape seen 42 times, reply 2,5 played 97%
eeBeW
eWeee
eBWWW
eeBBE
EN
25B9.
eeeee pro open shape seen 42 times, reply 2,2 played 66%
eeBWe
BeWee
eeeee
eeeWE
AN
22B9:41B8.
eeeee pro open shape seen 42 times, reply 3,4 played 66%
eeBWe
BeWBe
eeeee
eeWeE
AN
34B9:52B7.
eeeee pro edge shape seen 42 times, reply 5,3 played 59%
eeWee
eWBWe
eeeBe
eeBeB
EN
53B9:24B8.
eeeee pro edge shape seen 42 times, reply 2,4 played 83%
eeWee
eWBWW
eeeBe
eeBeE
EN
24B9.
eeeee pro edge shape seen 42 times, reply 1,5 played 100%
eeWee
eWWee
eBBWW
eWWBW
EN
15B9.
eeeee pro open shape seen 42 times, reply 3,2 played 73%
eBeBe
eeWee
eeeWe
WeeeE
AN
32B9.
eeeee pro open shape seen 42 times, reply 2,3 played 59%
eBeBe
eeWeB
eeeWB
BeeWW
AN
23B9:32B8.
eeeee pro edge shape seen 42 times, reply 4,2 played 64%
eBBee
WWWee
eBWWe
eBBBW
EN
42B9:53B7.
eeeee pro corner shape seen 42 times, reply 4,2 played 83%
eWeee
eeWeB
eWBBe
eBeeE
CN
42B9.
eeeee pro edge shape seen 42 times, reply 3,5 played 80%
eWeee
WeWee
eWBBe
eBeeE
EN
35B9.
eeeee pro edge shape seen 42 times, reply 2,4 played 85%
eWeee
WBWWe
eeBWe
eBeBE
EN
24B9.
eeeeB pro open shape seen 42 times, reply 3,1 played 21%
eeeee
eeWee
eeeeB
BeWeE
AN
31B7:42B7.
eeeeB pro open shape seen 42 times, reply 2,2 played 54%
eeeee
eBWee
eeWee
BeeeE
AN
22B9.
eeeeW pro open shape seen 42 times, reply 4,2 played 100%
eeeee
BeWBe
eeWee
eeeeW
AN
42B9.
eeeBe pro edge shape seen 42 times, reply 2,4 played 76%
eeWee
eWeeB
eeWBe
eeBeE
EN
24B9.
eeeWe pro edge shape seen 42 times, reply 2,4 played 88%
eeWee
eWeWe
eeWBB
eeBeE
EN
24B9.
eeBee pro edge shape seen 42 times, reply 2,2 played 59%
eeeee
eWBee
eeeee
eeWeE
EN
22B9:34B7.
eeeee pro open shape seen 41 times, reply 2,4 played 43%
eeeee
eeWee
eeeeB
eeeBE
AN
24B8:35B7.
eeeee pro open shape seen 41 times, reply 2,4 played 90%
eeeee
eeWee
eeBee
eeWeE
AN
24B9.
eeeee pro open shape seen 41 times, reply 2,3 played 97%
eeeee
eeWee
eeBeW
eBeeE
AN
23B9.
eeeee pro open shape seen 41 times, reply 2,3 played 39%
eeeee
eeWee
eeBWe
eBBBW
AN
23B8:43B7:15B7.
eeeee pro open shape seen 41 times, reply 4,3 played 78%
eeeee
eeWee
eeWBe
eWWBE
AN
43B9.
eeeee pro open shape seen 41 times, reply 1,3 played 41%
eeeee
eeWee
eeWBe
BBBWW
AN
13B8.
eeeee pro open shape seen 41 times, reply 3,4 played 60%
eeeee
eeWee
eBeBe
BeeeW
AN
34B9:23B7.
eeeee pro open shape seen 41 times, reply 4,4 played 53%
eeeee
eeWee
eWBeW
BBWeE
AN
44B9:14B7.
eeeee pro open shape seen 41 times, reply 4,3 played 63%
eeeee
eeWee
eWBWe
eeBBE
AN
43B9:23B7.
eeeee pro open shape seen 41 times, reply 3,4 played 63%
eeeee
eeWeB
eBeee
WeeeE
AN
34B9:23B7.
eeeee pro open shape seen 41 times, reply 3,4 played 70%
eeeee
eeWeB
eBeBe
BeeeE
AN
34B9.
eeeee pro open shape seen 41 times, reply 2,3 played 48%
eeeee
eeWeB
eBWee
eBWeB
AN
23B8.
eeeee pro open shape seen 41 times, reply 2,3 played 39%
eeeee
eeWeW
eeeee
BeBeE
AN
23B8.
eeeee pro open shape seen 41 times, reply 2,4 played 41%
eeeee
eeWeW
eeeee
WeBeW
AN
24B8.
eeeee pro open shape seen 41 times, reply 2,3 played 78%
eeeee
eeWeW
eeBeB
eeeBE
AN
23B9.
eeeee pro open shape seen 41 times, reply 2,4 played 85%
eeeee
eeWeW
eeBWe
eWBWB
AN
24B9.
eeeee pro open shape seen 41 times, reply 2,3 played 46%
eeeee
eeWeW
eBWee
eBeeE
AN
23B8:12B8.
eeeee pro open shape seen 41 times, reply 2,3 played 70%
eeeee
eeWeW
eBWBe
eeBWW
AN
23B9.
eeeee pro open shape seen 41 times, reply 2,3 played 60%
eeeee
eeWeW
eBWBW
eeBWW
AN
23B9:25B7.
eeeee pro open shape seen 41 times, reply 2,3 played 80%
eeeee
eeWeW
eWBee
WBeeE
AN
23B9.
eeeee pro open shape seen 41 times, reply 3,5 played 46%
eeeee
eeWeW
eWBeW
eeeeB
AN
35B8:25B8.
eeeee pro open shape seen 41 times, reply 4,2 played 31%
eeeee
eeWeW
Weeee
eeeeE
AN
42B8.
eeeee pro open shape seen 41 times, reply 2,3 played 63%
eeeee
eeWeW
WeBee
eeeBE
AN
23B9.
eeeee pro open shape seen 41 times, reply 4,4 played 26%
eeeee
eeWBe
eeeee
WeBeE
AN
44B7:32B7:42B7.
eeeee pro open shape seen 41 times, reply 4,2 played 53%
eeeee
eeWBe
eeeWB
BeWeE
AN
42B9:32B7.
eeeee pro open shape seen 41 times, reply 4,2 played 48%
eeeee
eeWBe
eeeWB
WeWeW
AN
42B8.
eeeee pro open shape seen 41 times, reply 4,2 played 48%
eeeee
eeWBe
eeWeB
BeeeE
AN
42B8:32B7.
eeeee pro open shape seen 41 times, reply 4,2 played 58%
eeeee
eeWBe
eBWBW
eeWBW
AN
42B9:53B7.
eeeee pro open shape seen 41 times, reply 3,2 played 63%
eeeee
eeWBe
eBWWB
eeBWB
AN
32B9.
eeeee pro open shape seen 41 times, reply 4,4 played 63%
eeeee
eeWBe
eWBeB
eBWBE
AN
44B9.
eeeee pro open shape seen 41 times, reply 3,2 played 70%
eeeee
eeWBe
BeWBW
BWWWB
AN
32B9:42B7.
eeeee pro open shape seen 41 times, reply 4,2 played 39%
eeeee
eeWBe
WeBWe
eeeWE
AN
42B8:23B7:32B7.
eeeee pro open shape seen 41 times, reply 2,4 played 65%
eeeee
eeWBe
WeBWe
eeWeE
AN
24B9:54B7.
eeeee pro open shape seen 41 times, reply 5,5 played 70%
eeeee
eeWBe
WeWeB
eeeBE
AN
55B9:42B7.
eeeee pro open shape seen 41 times, reply 3,2 played 31%
eeeee
eeWBB
eeWWW
BeeeE
AN
32B8:41B7.
eeeee pro open shape seen 41 times, reply 3,4 played 46%
eeeee
eeWBB
eBeWW
eeeWB
AN
34B8:32B8.
eeeee pro open shape seen 41 times, reply 2,3 played 70%
eeeee
eeWBW
eeBWW
eBeBW
AN
23B9:42B7.
eeeee pro open shape seen 41 times, reply 4,2 played 80%
eeeee
eeWBW
eeWWB
eeWBB
AN
42B9.
eeeee pro open shape seen 41 times, reply 4,2 played 92%
eeeee
eeWBW
eBeWB
eBWeW
AN
42B9.
eeeee pro open shape seen 41 times, reply 4,2 played 80%
eeeee
eeWBW
eBeWB
WeeeE
AN
42B9.
eeeee pro open shape seen 41 times, reply 2,3 played 65%
eeeee
eeWWe
eWBBe
WeeeE
AN
23B9.
eeeee pro open shape seen 41 times, reply 2,3 played 82%
eeeee
eeWWB
eBWBW
eeBBW
AN
23B9.
eeeee pro open shape seen 41 times, reply 2,5 played 68%
eeeee
eeWWB
eWBWB
eeBBW
AN
25B9:23B7.
eeeee pro open shape seen 41 times, reply 2,5 played 46%
eeeee
eeWWW
eWBeB
eeeeB
AN
25B8:23B7:35B7.
eeeee pro open shape seen 41 times, reply 3,2 played 85%
eeeee
eBWeB
eeeee
BBWeE
AN
32B9.
eeeee pro open shape seen 41 times, reply 1,5 played 34%
eeeee
eBWeW
eeWee
eWeeB
AN
15B8:14B8:24B7.
eeeee pro open shape seen 41 times, reply 3,4 played 68%
eeeee
eBWeW
eWeBB
eeeeE
AN
34B9.
eeeee pro open shape seen 41 times, reply 2,2 played 75%
eeeee
eBWWe
eeeeB
eBWWE
AN
22B9.
eeeee pro open shape seen 41 times, reply 1,5 played 65%
eeeee
eBWWW
eeWBe
eWeeE
AN
15B9:24B7.
eeeee pro edge shape seen 41 times, reply 2,5 played 78%
eeeee
eWeeW
eBWWB
eeBBW
EN
25B9.
eeeee pro edge shape seen 41 times, reply 2,4 played 68%
eeeee
eWBee
eeWBB
eeeWB
EN
24B9.
eeeee pro edge shape seen 41 times, reply 2,2 played 78%
eeeee
eWBee
eWWBB
eBBWE
EN
22B9.
eeeee pro edge shape seen 41 times, reply 4,4 played 56%
eeeee
eWBeB
eeWee
eeeeW
EN
44B9:32B7.
eeeee pro open shape seen 41 times, reply 4,3 played 43%
eeeee
eWWeB
WBBee
BeeeE
AN
43B8:44B7.
eeeee pro open shape seen 41 times, reply 4,4 played 82%
eeeee
eWWeW
WBBee
BeeeE
AN
44B9.
eeeee pro open shape seen 41 times, reply 2,5 played 46%
eeeee
BeWeW
Beeee
eeeBE
AN
25B8:34B8.
eeeee pro open shape seen 41 times, reply 1,2 played 65%
eeeee
BWWeW
eBeWe
eeeeE
AN
12B9.
eeeee pro edge shape seen 41 times, reply 1,5 played 100%
eeeee
Weeee
BWWWW
eBBBE
EN
15B9.
eeeee pro open shape seen 41 times, reply 1,3 played 31%
eeeeB
eeWee
eeeee
BeWeB
AN
13B8:44B7.
eeeee pro open shape seen 41 times, reply 4,5 played 53%
eeeeB
eeWeW
eBWeW
eeBeE
AN
45B9.
eeeee pro open shape seen 41 times, reply 4,2 played 95%
eeeeB
eeWBW
BeBWe
eeeeE
AN
42B9.
eeeee pro open shape seen 41 times, reply 4,2 played 95%
eeeeB
eeWBW
BeBWe
eeeWE
AN
42B9.
eeeee pro open shape seen 41 times, reply 3,4 played 75%
eeeeB
eBWee
eWeBe
eeeeE
AN
34B9.
eeeee pro open shape seen 41 times, reply 3,2 played 85%
eeeeB
eBWeB
eeWeW
eeeeW
AN
32B9.
eeeee pro open shape seen 41 times, reply 2,2 played 34%
eeeeB
eBWeB
eWeee
eeeeE
AN
22B8:32B7:34B7.
eeeee pro edge shape seen 41 times, reply 2,2 played 60%
eeeeB
eWBee
eeeee
eeWeW
EN
22B9:32B7.
eeeee pro edge shape seen 41 times, reply 2,2 played 100%
eeeeB
eWBBe
eeWWe
eeeeE
EN
22B9.
eeeee pro open shape seen 41 times, reply 4,2 played 100%
eeeeB
BeWBW
eeBWB
eeeWE
AN
42B9.
eeeee pro open shape seen 41 times, reply 3,2 played 82%
eeeeB
BBWWe
eWeeB
eeeeE
AN
32B9.
eeeee pro open shape seen 41 times, reply 4,2 played 92%
eeeeW
eeWBB
eWeWW
eeeeE
AN
42B9.
eeeee pro open shape seen 41 times, reply 2,3 played 48%
eeeeW
eeWBW
eBWWB
eeBWB
AN
23B8:42B8.
eeeee pro open shape seen 41 times, reply 3,4 played 85%
eeeeW
eeWWB
BeeBe
eeeeE
AN
34B9.
eeeee pro edge shape seen 41 times, reply 2,4 played 85%
eeeeW
eWWWB
eeBBB
eeeeE
EN
24B9.
eeeee pro open shape seen 41 times, reply 3,4 played 85%
eeeeW
BeWeW
eeeBe
eeeeE
AN
34B9.
eeeee pro open shape seen 41 times, reply 2,2 played 92%
eeeeW
WBWee
BWeee
eeeeE
AN
22B9.
eeeee pro open shape seen 41 times, reply 2,3 played 68%
eeeBe
eeWee
eBWee
eBWBE
AN
23B9.
eeeee pro open shape seen 41 times, reply 2,5 played 29%
eeeBe
eeWee
eBWWe
eeBeE
AN
25B7.
eeeee pro open shape seen 41 times, reply 4,4 played 90%
eeeBe
eeWee
eWBeB
eeWBE
AN
44B9.
eeeee pro open shape seen 41 times, reply 4,3 played 56%
eeeBe
eeWee
WeWBe
eeeBE
AN
43B9.
eeeee pro open shape seen 41 times, reply 5,2 played 31%
eeeBe
eeWWB
eWeeW
eeeeW
AN
52B8:32B8.
eeeee pro open shape seen 41 times, reply 3,2 played 92%
eeeBe
eBWee
eeWeW
WeeeE
AN
32B9.
eeeee pro open shape seen 41 times, reply 3,2 played 100%
eeeBe
eBWWe
BWWee
eeeeE
AN
32B9.
eeeee pro open shape seen 41 times, reply 4,3 played 75%
eeeBe
WeWeB
eeeBW
eeeeE
AN
43B9.
eeeee pro open shape seen 41 times, reply 4,3 played 65%
eeeBe
WWWee
BBeBe
eeeeE
AN
43B9:34B7.
eeeee pro open shape seen 41 times, reply 3,2 played 87%
eeeBB
eBWeW
eeWee
eeeeW
AN
32B9.
eeeee pro edge shape seen 41 times, reply 5,1 played 31%
eeeWe
eWWee
eBeee
eeBeE
EN
51B8:13B7:55B7.
eeeee pro edge shape seen 41 times, reply 2,5 played 53%
eeeWe
eWWBB
eBBWe
eeWeE
EN
25B9.
eeeee pro open shape seen 41 times, reply 4,4 played 56%
eeeWB
eBWBW
eeeee
eeeWE
AN
44B9:32B8.
eeeee pro open shape seen 41 times, reply 2,3 played 46%
eeBee
eeWWe
eeeee
BBeeE
AN
23B8:22B8.
eeeee pro open shape seen 41 times, reply 2,3 played 58%
eeBee
eeWWe
eBeee
BeeeE
AN
23B9:22B8.
eeeee pro open shape seen 41 times, reply 2,4 played 90%
eeBee
eBWWe
eeBWe
eBWWE
AN
24B9.
eeeee pro open shape seen 41 times, reply 4,2 played 100%
eeBeB
BeWBW
WWeWe
eeeeE
AN
42B9.
eeeee pro open shape seen 41 times, reply 5,3 played 53%
eeBBe
eeWWe
eBWee
WWeBE
AN
53B9:35B7.
eeeee pro open shape seen 41 times, reply 2,2 played 97%
eeBBB
WBWBW
eWeWe
eeWeE
AN
22B9.
eeeee pro edge shape seen 41 times, reply 4,2 played 95%
eeWee
eWBee
eWeBe
eeeeE
EN
42B9.
eeeee pro edge shape seen 41 times, reply 4,2 played 60%
eeWee
eWBBe
eeeee
eWWeE
EN
42B9:24B7.
eeeee pro open shape seen 41 times, reply 4,4 played 100%
eeWBe
eBWBe
WWBee
eeWBE
AN
44B9.
eeeee pro open shape seen 41 times, reply 4,3 played 87%
eeWBe
WeWee
eBeBe
BeeeE
AN
43B9.
eeeee pro edge shape seen 41 times, reply 3,4 played 90%
eeWWe
eWBeB
eeeBe
eeWBE
EN
34B9.
eeeee pro edge shape seen 41 times, reply 2,4 played 100%
eeWWW
eWBBW
eeeeB
eeeeB
EN
24B9.
eeeee pro open shape seen 41 times, reply 3,2 played 58%
eBeeB
BeWee
eeeee
WeeeE
AN
32B9.
eeeee pro open shape seen 41 times, reply 2,3 played 43%
eBeBe
eeWee
eBeWe
eeWeE
AN
23B8:32B8.
eeeee pro edge shape seen 41 times, reply 3,3 played 80%
eBWee
eWeeW
eeBee
eeBWE
EN
33B9.
eeeee pro corner shape seen 41 times, reply 3,2 played 73%
eWeee
eeWBe
eWBBe
eeWBE
CN
32B9:25B7.
eeeee pro edge shape seen 41 times, reply 3,5 played 58%
eWeWe
eWBee
eWBeB
eeeeE
EN
35B9:25B7.
eeeee pro edge shape seen 41 times, reply 3,4 played 95%
eWBee
WeWBe
eWeee
eeeWE
EN
34B9.
eeeee pro edge shape seen 41 times, reply 2,5 played 100%
eWWWe
WWBBB
WBBee
BeWeE
EN
25B9.
eeeeW pro edge shape seen 41 times, reply 2,4 played 97%
eeWWB
eWBBB
eeeee
eeWeE
EN
24B9.
eeeBe pro edge shape seen 41 times, reply 2,5 played 43%
eeeee
eWWBe
eBBWe
eeWeE
EN
25B8:53B7:54B7.
eeeWe pro edge shape seen 41 times, reply 2,5 played 48%
eeeee
eWeee
eBWee
eeBWE
EN
25B8:33B7.
eeeWe pro edge shape seen 41 times, reply 1,5 played 100%
eeBWe
eWBWe
eBWWe
eWBeE
EN
15B9.
eeBee pro edge shape seen 41 times, reply 3,3 played 58%
eeeee
eWeee
eBeee
eWBBE
EN
33B9:34B7.
eeBee pro edge shape seen 41 times, reply 4,2 played 100%
eBWee
eWeWe
eeeWe
eeWBE
EN
42B9.
eeeee pro open shape seen 40 times, reply 3,4 played 37%
eeeee
eeWee
eeeBe
eeeWB
AN
34B8:43B7.
eeeee pro open shape seen 40 times, reply 4,3 played 65%
eeeee
eeWee
eeBeB
eeeeW
AN
43B9.
eeeee pro open shape seen 40 times, reply 4,2 played 27%
eeeee
eeWee
eeWBB
eBWWB
AN
42B7:15B7:52B7.
eeeee pro open shape seen 40 times, reply 2,3 played 52%
eeeee
eeWee
eBeWB
eeeWW
AN
23B9:12B7.
eeeee pro open shape seen 40 times, reply 2,3 played 57%
eeeee
eeWee
eBWeW
eeBWW
AN
23B9.
eeeee pro open shape seen 40 times, reply 2,3 played 50%
eeeee
eeWee
eBWeW
BeBeE
AN
23B9:45B7.
eeeee pro open shape seen 40 times, reply 2,3 played 47%
eeeee
eeWee
eBWBB
eWBWE
AN
23B8:15B8:14B7.
eeeee pro open shape seen 40 times, reply 5,2 played 22%
eeeee
eeWee
eWeeB
eeeeB
AN
52B7.
eeeee pro open shape seen 40 times, reply 3,5 played 92%
eeeee
eeWee
eWBWe
eBeBE
AN
35B9.
eeeee pro open shape seen 40 times, reply 2,4 played 95%
eeeee
eeWee
BeBWW
eBWBB
AN
24B9.
eeeee pro open shape seen 40 times, reply 3,4 played 62%
eeeee
eeWee
BBeeW
eeeeE
AN
34B9.
eeeee pro open shape seen 40 times, reply 3,2 played 22%
eeeee
eeWeB
eeeee
WeeeW
AN
32B7.
eeeee pro open shape seen 40 times, reply 5,2 played 50%
eeeee
eeWeB
eeeeB
BeWBB
AN
52B9:24B7.
eeeee pro open shape seen 40 times, reply 4,1 played 25%
eeeee
eeWeB
eeeeW
eeWWB
AN
41B7:32B7.
eeeee pro open shape seen 40 times, reply 2,4 played 87%
eeeee
eeWeB
eeBWe
eeWBB
AN
24B9.
eeeee pro open shape seen 40 times, reply 2,3 played 45%
eeeee
eeWeB
eBeBW
eeeeW
AN
23B8:43B7:34B7.
eeeee pro open shape seen 40 times, reply 4,5 played 25%
eeeee
eeWeB
Weeee
WBeeE
AN
45B7.
eeeee pro open shape seen 40 times, reply 2,3 played 32%
eeeee
eeWeW
eeeee
eBWWE
AN
23B8.
eeeee pro open shape seen 40 times, reply 2,4 played 50%
eeeee
eeWeW
eeBee
eBWWW
AN
24B9:23B7.
eeeee pro open shape seen 40 times, reply 2,4 played 62%
eeeee
eeWeW
eeBWe
BeeBW
AN
24B9:23B7.
eeeee pro open shape seen 40 times, reply 2,3 played 77%
eeeee
eeWeW
eWBee
eWBeB
AN
23B9.
eeeee pro open shape seen 40 times, reply 4,4 played 45%
eeeee
eeWBe
eeeee
WeWeW
AN
44B8:32B8.
eeeee pro open shape seen 40 times, reply 4,2 played 27%
eeeee
eeWBe
eeeWe
eBeWB
AN
42B7:34B7.
eeeee pro open shape seen 40 times, reply 2,4 played 60%
eeeee
eeWBe
eeBWe
eeWeW
AN
24B9:42B7.
eeeee pro open shape seen 40 times, reply 2,4 played 77%
eeeee
eeWBe
eeBWB
eBWWB
AN
24B9.
eeeee pro open shape seen 40 times, reply 2,3 played 55%
eeeee
eeWBe
eeBWW
WeBBW
AN
23B9.
eeeee pro open shape seen 40 times, reply 4,2 played 77%
eeeee
eeWBe
eeWee
eWBBB
AN
42B9.
eeeee pro open shape seen 40 times, reply 4,2 played 75%
eeeee
eeWBe
eeWBW
BWeWB
AN
42B9.
eeeee pro open shape seen 40 times, reply 4,2 played 67%
eeeee
eeWBe
eeWWB
eBeeE
AN
42B9.
eeeee pro open shape seen 40 times, reply 4,2 played 70%
eeeee
eeWBe
eeWWB
BeeeW
AN
42B9.
eeeee pro open shape seen 40 times, reply 3,4 played 32%
eeeee
eeWBe
eBeee
eBeWE
AN
34B8:44B7:32B7.
eeeee pro open shape seen 40 times, reply 4,4 played 72%
eeeee
eeWBe
eBWee
eeBeE
AN
44B9.
eeeee pro open shape seen 40 times, reply 4,4 played 52%
eeeee
eeWBe
eBWee
eeBeW
AN
44B9:23B8.
eeeee pro open shape seen 40 times, reply 4,2 played 50%
eeeee
eeWBe
eBWBW
eeWWB
AN
42B9:53B7.
eeeee pro open shape seen 40 times, reply 2,3 played 77%
eeeee
eeWBe
eBWWe
eeBBW
AN
23B9.
eeeee pro open shape seen 40 times, reply 3,4 played 42%
eeeee
eeWBe
Beeee
eeeeW
AN
34B8:44B8.
eeeee pro open shape seen 40 times, reply 4,2 played 57%
eeeee
eeWBe
BeWBe
BeWeE
AN
42B9:32B7.
eeeee pro open shape seen 40 times, reply 3,4 played 80%
eeeee
eeWBe
BBeee
WWWeW
AN
34B9.
eeeee pro open shape seen 40 times, reply 3,2 played 55%
eeeee
eeWBe
BBWee
WWBBE
AN
32B9.
eeeee pro open shape seen 40 times, reply 3,2 played 35%
eeeee
eeWBB
eeBWe
WeeWE
AN
32B8:24B8.
eeeee pro open shape seen 40 times, reply 2,4 played 87%
eeeee
eeWBB
eeBWW
eWBBW
AN
24B9.
eeeee pro open shape seen 40 times, reply 3,2 played 40%
eeeee
eeWBB
eWeWB
eeeWE
AN
32B8:55B7.
eeeee pro open shape seen 40 times, reply 4,2 played 82%
eeeee
eeWBW
eeeWB
WeeeB
AN
42B9.
eeeee pro open shape seen 40 times, reply 4,2 played 77%
eeeee
eeWBW
eeWBB
BeWWB
AN
42B9:32B7.
eeeee pro open shape seen 40 times, reply 4,2 played 100%
eeeee
eeWBW
eBWBW
eeWWB
AN
42B9.
eeeee pro open shape seen 40 times, reply 4,2 played 45%
eeeee
eeWBW
eBWWB
eeBBB
AN
42B8:23B8.
eeeee pro open shape seen 40 times, reply 2,4 played 87%
eeeee
eeWWe
eeBee
eWeeE
AN
24B9.
eeeee pro open shape seen 40 times, reply 2,3 played 52%
eeeee
eeWWe
eeBBW
BeeeB
AN
23B9:24B8.
eeeee pro open shape seen 40 times, reply 2,5 played 75%
eeeee
eeWWe
eWBeB
eeeBE
AN
25B9:23B7.
eeeee pro open shape seen 40 times, reply 2,5 played 50%
eeeee
eeWWW
eWBeB
eeeBE
AN
25B9:23B7.
eeeee pro open shape seen 40 times, reply 2,3 played 52%
eeeee
eeWWW
BeBWB
eeeBB
AN
23B9:24B8.
eeeee pro open shape seen 40 times, reply 3,2 played 77%
eeeee
eBWeB
eeeeB
eeWeB
AN
32B9.
eeeee pro open shape seen 40 times, reply 2,4 played 52%
eeeee
eBWeB
eeeeB
WeeWW
AN
24B9:32B8.
eeeee pro open shape seen 40 times, reply 3,2 played 87%
eeeee
eBWBB
eeeWW
eWeeE
AN
32B9.
eeeee pro open shape seen 40 times, reply 2,4 played 40%
eeeee
eBWWe
eeeBe
eBeBE
AN
24B8:34B7.
eeeee pro edge shape seen 40 times, reply 1,5 played 97%
eeeee
eWeee
eBWWW
eWBBW
EN
15B9.
eeeee pro edge shape seen 40 times, reply 3,2 played 52%
eeeee
eWeBe
eeBee
eWWeW
EN
32B9:24B8.
eeeee pro edge shape seen 40 times, reply 2,4 played 30%
eeeee
eWBee
eeWee
eeeeB
EN
24B8:35B7:22B7.
eeeee pro edge shape seen 40 times, reply 2,2 played 85%
eeeee
eWBee
eWeBe
eeWeE
EN
22B9.
eeeee pro edge shape seen 40 times, reply 5,3 played 65%
eeeee
eWBWe
eeWBW
eeWBW
EN
53B9:32B8.
eeeee pro open shape seen 40 times, reply 4,3 played 37%
eeeee
eWWeB
eeBee
eWeeE
AN
43B8:44B8.
eeeee pro open shape seen 40 times, reply 5,1 played 52%
eeeee
eWWWe
eeBeB
WWBeE
AN
51B9:21B8.
eeeee pro open shape seen 40 times, reply 3,4 played 35%
eeeee
BeWeW
eeeee
BeeBE
AN
34B8:11B8.
eeeee pro open shape seen 40 times, reply 5,5 played 47%
eeeee
BeWWB
eeeBW
eeeeE
AN
55B8:34B7.
eeeee pro open shape seen 40 times, reply 2,3 played 65%
eeeeB
eeWee
eBWee
eBeWE
AN
23B9.
eeeee pro open shape seen 40 times, reply 1,2 played 25%
eeeeB
eeWee
Beeee
BWeeE
AN
12B7.
eeeee pro open shape seen 40 times, reply 3,2 played 72%
eeeeB
eBWee
eeeee
eeWeE
AN
32B9.
eeeee pro open shape seen 40 times, reply 3,2 played 50%
eeeeB
eBWBW
eeeWe
eeWeE
AN
32B9:42B8.
eeeee pro open shape seen 40 times, reply 4,2 played 100%
eeeeB
eBWBW
WeeWe
eeeeE
AN
42B9.
eeeee pro edge shape seen 40 times, reply 2,2 played 100%
eeeeB
eWBBB
eeWWB
eeeeW
EN
22B9.
eeeee pro edge shape seen 40 times, reply 2,2 played 100%
eeeeB
eWBBB
eeWWW
eeeeE
EN
22B9.
eeeee pro open shape seen 40 times, reply 3,2 played 45%
eeeeB
BeWee
eeeee
eWeeE
AN
32B8.
eeeee pro open shape seen 40 times, reply 3,4 played 80%
eeeeW
eeWeB
eBeeB
eeeeE
AN
34B9.
eeeee pro open shape seen 40 times, reply 4,3 played 60%
eeeeW
WeWee
eeBee
eeeeE
AN
43B9.
eeeee pro open shape seen 40 times, reply 4,3 played 60%
eeeBe
eeWee
eeeBe
WeeBW
AN
43B9:24B7.
eeeee pro open shape seen 40 times, reply 4,3 played 42%
eeeBe
eeWee
eeWBe
BeWeE
AN
43B8:13B7.
eeeee pro open shape seen 40 times, reply 3,2 played 40%
eeeBe
eeWee
eBeWe
WeeeE
AN
32B8.
eeeee pro open shape seen 40 times, reply 4,3 played 42%
eeeBe
eeWee
Beeee
eeeWE
AN
43B8:12B7.
eeeee pro open shape seen 40 times, reply 3,2 played 35%
eeeBe
eeWee
Beeee
eWeeE
AN
32B8.
eeeee pro open shape seen 40 times, reply 1,5 played 62%
eeeBe
eeWeW
eBWee
eWBeW
AN
15B9:14B8.
eeeee pro open shape seen 40 times, reply 3,2 played 77%
eeeBe
eeWWB
eWeBW
eeeWW
AN
32B9.
eeeee pro open shape seen 40 times, reply 3,2 played 97%
eeeBe
eBWee
eBWee
eeWeE
AN
32B9.
eeeee pro open shape seen 40 times, reply 3,2 played 45%
eeeBe
eBWee
eWeeW
eeeeE
AN
32B8:43B7:22B7.
eeeee pro edge shape seen 40 times, reply 3,5 played 67%
eeeBe
eWWBe
eeBWW
eeeBE
EN
35B9:25B7.
eeeee pro open shape seen 40 times, reply 3,2 played 95%
eeeBe
BBWee
WeWBe
eeeeE
AN
32B9.
eeeee pro open shape seen 40 times, reply 3,2 played 95%
eeeBe
BBWeB
WWWeW
eeeeE
AN
32B9.
eeeee pro open shape seen 40 times, reply 4,3 played 50%
eeeBe
WeWee
BeeBe
eeeeE
AN
43B9:34B7.
eeeee pro open shape seen 40 times, reply 3,2 played 75%
eeeBB
eeWWB
WeeeW
eeeeE
AN
32B9.
eeeee pro edge shape seen 40 times, reply 2,2 played 70%
eeeBB
eWBeW
eBWWe
eeBBE
EN
22B9:25B8.
eeeee pro edge shape seen 40 times, reply 2,4 played 85%
eeeWe
eWeWe
eeWBB
eeBeE
EN
24B9.
eeeee pro edge shape seen 40 times, reply 3,5 played 90%
eeeWe
eWBWe
eeWBB
eeeeE
EN
35B9.
eeeee pro edge shape seen 40 times, reply 3,3 played 80%
eeBee
eWeee
eBeWe
eWWeE
EN
33B9.
eeeee pro edge shape seen 40 times, reply 2,2 played 65%
eeBeB
eWeee
eeeee
eeWeE
EN
22B9:33B7.
eeeee pro open shape seen 40 times, reply 4,3 played 100%
eeBeB
eWWee
eeBWe
eeeeE
AN
43B9.
eeeee pro open shape seen 40 times, reply 3,4 played 32%
eeBWW
eeWBB
eeeee
BeeeE
AN
34B8.
eeeee pro edge shape seen 40 times, reply 2,4 played 82%
eeWWB
eWBBW
eeeee
eeeBE
EN
24B9.
eeeee pro edge shape seen 40 times, reply 1,3 played 97%
eBeee
eWWWW
eBBBB
eeeeE
EN
13B9.
eeeee pro open shape seen 40 times, reply 3,2 played 60%
eBeeB
eeWee
eeeee
eWeeE
AN
32B9.
eeeee pro edge shape seen 40 times, reply 2,4 played 100%
eBWee
eWBWe
eeBWe
eBWeE
EN
24B9.
eeeee pro edge shape seen 40 times, reply 3,1 played 55%
eBWeW
eWeee
eeeee
eeeWE
EN
31B9:21B8.
eeeee pro edge shape seen 40 times, reply 3,5 played 92%
eWeee
eWWee
BWBBe
eBeeE
EN
35B9.
eeeBe pro edge shape seen 40 times, reply 3,2 played 42%
eeeee
eWeee
eeeee
eeBeE
EN
32B8:24B7.
eeeBe pro edge shape seen 40 times, reply 2,4 played 75%
eeeee
eWBee
eeWBB
eeeWE
EN
24B9.
eeeBe pro edge shape seen 40 times, reply 3,3 played 45%
eeBee
eWeee
eeeee
eeWeE
EN
33B8:22B8.
eeeBe pro edge shape seen 40 times, reply 3,3 played 92%
eeWee
eWeWe
eBWBe
eeBeE
EN
33B9.
eeeWe pro edge shape seen 40 times, reply 4,4 played 90%
eeeee
eWeee
eBWee
eWBeE
EN
44B9.
eeWee pro edge shape seen 40 times, reply 2,2 played 90%
eeeee
eWBee
eeeBe
eeWWB
EN
22B9.
eeWee pro edge shape seen 40 times, reply 3,2 played 47%
eeeee
eWBee
eWBWe
eeWBB
EN
32B8:43B8.
eeeee pro open shape seen 39 times, reply 3,4 played 23%
eeeee
eeWee
eeeeW
eBWeE
AN
34B7:23B7.
eeeee pro open shape seen 39 times, reply 2,4 played 89%
eeeee
eeWee
eeBeW
eWBBW
AN
24B9.
eeeee pro open shape seen 39 times, reply 2,3 played 61%
eeeee
eeWee
eeBeW
BeeeW
AN
23B9.
eeeee pro open shape seen 39 times, reply 2,5 played 51%
eeeee
eeWee
eeWBe
WeBeW
AN
25B9:45B8.
eeeee pro open shape seen 39 times, reply 2,5 played 71%
eeeee
eeWee
eBWBB
WeBWB
AN
25B9.
eeeee pro open shape seen 39 times, reply 2,3 played 48%
eeeee
eeWee
eBWBB
WBBWE
AN
23B8:14B7.
eeeee pro open shape seen 39 times, reply 4,3 played 30%
eeeee
eeWee
BeeeB
BeWWB
AN
43B8.
eeeee pro open shape seen 39 times, reply 5,5 played 30%
eeeee
eeWee
BeWBB
eeeWE
AN
55B8:35B7.
eeeee pro open shape seen 39 times, reply 4,3 played 53%
eeeee
eeWeB
eeeWe
eBeeW
AN
43B9.
eeeee pro open shape seen 39 times, reply 3,4 played 66%
eeeee
eeWeB
eBeeB
eeeeW
AN
34B9.
eeeee pro open shape seen 39 times, reply 3,5 played 84%
eeeee
eeWeB
eBWee
eBeeW
AN
35B9.
eeeee pro open shape seen 39 times, reply 4,5 played 23%
eeeee
eeWeB
Weeee
eBeeE
AN
45B7.
eeeee pro open shape seen 39 times, reply 4,4 played 64%
eeeee
eeWeB
WWBee
eBeeE
AN
44B9.
eeeee pro open shape seen 39 times, reply 3,4 played 25%
eeeee
eeWeW
eeeeB
eBeeB
AN
34B7:23B7.
eeeee pro open shape seen 39 times, reply 4,4 played 53%
eeeee
eeWeW
eeBee
eBWeW
AN
44B9:23B7.
eeeee pro open shape seen 39 times, reply 2,3 played 66%
eeeee
eeWeW
eeBeB
BeeeB
AN
23B9.
eeeee pro open shape seen 39 times, reply 2,3 played 41%
eeeee
eeWeW
eeBWW
eeeWB
AN
23B8.
eeeee pro open shape seen 39 times, reply 3,4 played 71%
eeeee
eeWeW
eBeBB
BeeeE
AN
34B9.
eeeee pro open shape seen 39 times, reply 3,4 played 64%
eeeee
eeWeW
eBeBW
eeeeE
AN
34B9.
eeeee pro open shape seen 39 times, reply 4,4 played 46%
eeeee
eeWeW
eWBee
WeeeE
AN
44B8:23B7.
eeeee pro open shape seen 39 times, reply 2,2 played 33%
eeeee
eeWeW
BBeee
WeeeE
AN
22B8:34B7.
eeeee pro open shape seen 39 times, reply 3,2 played 38%
eeeee
eeWBe
eeeee
WeeeW
AN
32B8:44B8.
eeeee pro open shape seen 39 times, reply 4,4 played 61%
eeeee
eeWBe
eeeee
WWBBW
AN
44B9:54B7.
eeeee pro open shape seen 39 times, reply 3,2 played 74%
eeeee
eeWBe
eeeeB
eWeWW
AN
32B9.
eeeee pro open shape seen 39 times, reply 4,2 played 43%
eeeee
eeWBe
eeeWB
WeWeE
AN
42B8.
eeeee pro open shape seen 39 times, reply 2,4 played 79%
eeeee
eeWBe
eeBWW
WeeBW
AN
24B9.
eeeee pro open shape seen 39 times, reply 4,2 played 35%
eeeee
eeWBe
eeWBe
BeWWE
AN
42B8:32B7.
eeeee pro open shape seen 39 times, reply 4,2 played 43%
eeeee
eeWBe
eeWBe
WWBWE
AN
42B8:32B8.
eeeee pro open shape seen 39 times, reply 2,3 played 87%
eeeee
eeWBe
WBWBW
eeBWW
AN
23B9.
eeeee pro open shape seen 39 times, reply 3,2 played 82%
eeeee
eeWBB
eeeWB
WeeWB
AN
32B9.
eeeee pro open shape seen 39 times, reply 2,4 played 79%
eeeee
eeWBB
eeBWe
eBWeW
AN
24B9.
eeeee pro open shape seen 39 times, reply 3,2 played 35%
eeeee
eeWBB
eBBWB
eeWWW
AN
32B8:23B7.
eeeee pro open shape seen 39 times, reply 4,2 played 97%
eeeee
eeWBW
eeeWB
BeWeE
AN
42B9.
eeeee pro open shape seen 39 times, reply 4,2 played 66%
eeeee
eeWBW
eeWBB
eeeWE
AN
42B9.
eeeee pro open shape seen 39 times, reply 4,2 played 87%
eeeee
eeWBW
eeWBB
eBBWW
AN
42B9.
eeeee pro open shape seen 39 times, reply 4,2 played 89%
eeeee
eeWBW
eBWBB
eeBWW
AN
42B9.
eeeee pro open shape seen 39 times, reply 4,4 played 43%
eeeee
eeWBW
eWeee
eeeBE
AN
44B8:42B8.
eeeee pro open shape seen 39 times, reply 2,4 played 79%
eeeee
eeWWe
eeBBW
eWeWB
AN
24B9.
eeeee pro open shape seen 39 times, reply 2,4 played 51%
eeeee
eeWWe
eeBWe
BeeBE
AN
24B9:35B7.
eeeee pro open shape seen 39 times, reply 5,3 played 35%
eeeee
eeWWe
eWeBe
eeeBE
AN
53B8.
eeeee pro open shape seen 39 times, reply 2,3 played 46%
eeeee
eeWWe
eWBee
eeBWW
AN
23B8.
eeeee pro open shape seen 39 times, reply 2,4 played 100%
eeeee
eeWWB
eeBBW
eWeBW
AN
24B9.
eeeee pro open shape seen 39 times, reply 5,2 played 76%
eeeee
eeWWB
eeWBe
eBWBE
AN
52B9.
eeeee pro open shape seen 39 times, reply 4,2 played 33%
eeeee
eeWWB
eeWBB
eBBWE
AN
42B8.
eeeee pro open shape seen 39 times, reply 5,5 played 71%
eeeee
eeWWB
WeWBe
eeBeE
AN
55B9.
eeeee pro open shape seen 39 times, reply 3,5 played 76%
eeeee
eeWWW
eBWBe
eeeBE
AN
35B9:25B7.
eeeee pro open shape seen 39 times, reply 1,5 played 100%
eeeee
eeWWW
WWBBB
eBeeE
AN
15B9.
eeeee pro open shape seen 39 times, reply 3,2 played 51%
eeeee
eBWeB
eeeee
eWeeB
AN
32B9:34B7.
eeeee pro open shape seen 39 times, reply 3,2 played 28%
eeeee
eBWeW
eeeee
eeBeW
AN
32B7:24B7:34B7.
eeeee pro open shape seen 39 times, reply 2,4 played 38%
eeeee
eBWeW
eeWee
eeeeB
AN
24B8:22B8.
eeeee pro open shape seen 39 times, reply 3,2 played 97%
eeeee
eBWBe
eeWeB
eeeeW
AN
32B9.
eeeee pro open shape seen 39 times, reply 3,2 played 89%
eeeee
eBWBe
eBWWe
eeBWE
AN
32B9.
eeeee pro open shape seen 39 times, reply 2,2 played 33%
eeeee
eBWWe
Beeee
eeWeE
AN
22B8:21B7.
eeeee pro edge shape seen 39 times, reply 2,4 played 69%
eeeee
eWeWW
eeWBB
eeBeE
EN
24B9.
eeeee pro edge shape seen 39 times, reply 3,2 played 53%
eeeee
eWBee
eeWBe
eWeeE
EN
32B9:35B7.
eeeee pro edge shape seen 39 times, reply 2,2 played 71%
eeeee
eWBeB
eeeee
eeWWW
EN
22B9.
eeeee pro open shape seen 39 times, reply 4,3 played 82%
eeeee
eWWeB
eBeBW
eeeeW
AN
43B9.
eeeee pro open shape seen 39 times, reply 4,4 played 20%
eeeee
BeWeB
eeeeW
eeeeE
AN
44B7.
eeeee pro edge shape seen 39 times, reply 1,5 played 100%
eeeee
WeeWW
BWWeB
eBeeE
EN
15B9.
eeeee pro edge shape seen 39 times, reply 5,5 played 38%
eeeee
WBBee
eWWee
eBWWE
EN
55B8:12B7.
eeeee pro open shape seen 39 times, reply 2,3 played 64%
eeeeB
eeWee
eeeeW
eBeWE
AN
23B9:13B7.
eeeee pro open shape seen 39 times, reply 3,2 played 79%
eeeeB
eeWBe
eeeWe
eWeeW
AN
32B9:54B7.
eeeee pro open shape seen 39 times, reply 3,2 played 76%
eeeeB
eeWBe
eWeWB
eeeWB
AN
32B9.
eeeee pro open shape seen 39 times, reply 4,2 played 100%
eeeeB
eeWBW
eBBWB
eeWWE
AN
42B9.
eeeee pro open shape seen 39 times, reply 3,2 played 66%
eeeeB
eBWee
eWBeB
eeWeB
AN
32B9:44B8.
eeeee pro open shape seen 39 times, reply 3,2 played 76%
eeeeB
eBWeB
eeeeW
eeeeE
AN
32B9.
eeeee pro open shape seen 39 times, reply 5,4 played 66%
eeeeB
eWWBe
eeBWe
eeeeE
AN
54B9:24B7.
eeeee pro open shape seen 39 times, reply 3,2 played 100%
eeeeB
BBWBe
WWWWe
eeeeE
AN
32B9.
eeeee pro open shape seen 39 times, reply 2,3 played 53%
eeeeW
eeWee
eBeeW
eeeeE
AN
23B9:34B8.
eeeee pro open shape seen 39 times, reply 2,2 played 74%
eeeeW
eBWee
eeWee
eeeeE
AN
22B9.
eeeee pro edge shape seen 39 times, reply 2,2 played 100%
eeeeW
eWBBW
eBWWB
eeeeE
EN
22B9.
eeeee pro open shape seen 39 times, reply 2,5 played 38%
eeeeW
eWWee
eeeBe
eeeeE
AN
25B8:53B8.
eeeee pro open shape seen 39 times, reply 3,4 played 41%
eeeBe
eeWee
eBeBe
BeeeE
AN
34B8:43B8.
eeeee pro open shape seen 39 times, reply 3,4 played 94%
eeeBe
eeWWB
eBeBW
eBWeW
AN
34B9.
eeeee pro open shape seen 39 times, reply 3,2 played 87%
eeeBe
eBWee
eWWee
eeeeE
AN
32B9.
eeeee pro open shape seen 39 times, reply 2,4 played 66%
eeeBe
eBWee
BeBWW
eBWeE
AN
24B9:32B8.
eeeee pro open shape seen 39 times, reply 3,2 played 94%
eeeBe
eBWeB
eeeWW
eeeeE
AN
32B9.
eeeee pro edge shape seen 39 times, reply 3,4 played 46%
eeeBe
eWeee
eBeee
eWBBE
EN
34B8:14B7:33B7.
eeeee pro edge shape seen 39 times, reply 2,2 played 100%
eeeBe
eWBee
eeWWe
eeeeW
EN
22B9.
eeeee pro edge shape seen 39 times, reply 1,2 played 100%
eeeBe
WBBee
eWWeW
eeeeE
EN
12B9.
eeeee pro edge shape seen 39 times, reply 1,2 played 92%
eeeBe
WBBeB
eWWWe
eeeeE
EN
12B9.
eeeee pro open shape seen 39 times, reply 4,5 played 46%
eeeBB
eWWBW
eeBWe
eeeeE
AN
45B8.
eeeee pro open shape seen 39 times, reply 3,2 played 100%
eeeBB
BBWeW
eWeWe
eeeeE
AN
32B9.
eeeee pro open shape seen 39 times, reply 5,4 played 84%
eeeBW
eeWWB
eWWBe
eBWBE
AN
54B9.
eeeee pro open shape seen 39 times, reply 4,4 played 66%
eeeWe
eeWee
WeBee
eeeeE
AN
44B9:24B7.
eeeee pro open shape seen 39 times, reply 5,2 played 74%
eeeWe
eeWBB
WeWee
eeeeE
AN
52B9.
eeeee pro open shape seen 39 times, reply 3,4 played 94%
eeeWe
eBWBW
eeeeB
eeeBE
AN
34B9.
eeeee pro edge shape seen 39 times, reply 3,3 played 48%
eeeWe
eWeee
eBWee
eBWeE
EN
33B8:22B8.
eeeee pro edge shape seen 39 times, reply 2,5 played 46%
eeeWe
eWeee
eBWWe
eeBWE
EN
25B8.
eeeee pro edge shape seen 39 times, reply 3,2 played 79%
eeeWe
eWBBe
eWWBe
eeBWE
EN
32B9.
eeeee pro open shape seen 39 times, reply 4,1 played 71%
eeeWB
eBWWB
eeWBe
eeeBE
AN
41B9.
eeeee pro open shape seen 39 times, reply 2,3 played 43%
eeBee
eeWeW
eeeee
BeeeE
AN
23B8:43B7:42B7.
eeeee pro open shape seen 39 times, reply 2,3 played 41%
eeBee
eeWWe
eeeee
BeeBE
AN
23B8:22B8.
eeeee pro open shape seen 39 times, reply 5,3 played 23%
eeBee
eWWWe
eeeee
eeeBB
AN
53B7:25B7.
eeeee pro open shape seen 39 times, reply 4,4 played 82%
eeBBW
eBWWe
eWBee
eeeeE
AN
44B9.
eeeee pro open shape seen 39 times, reply 1,2 played 35%
eeWee
eeWBe
BeWeB
eeeeE
AN
12B8.
eeeee pro edge shape seen 39 times, reply 2,4 played 87%
eeWWW
eWeWB
eeWBB
eeBeE
EN
24B9.
eeeee pro edge shape seen 39 times, reply 1,2 played 94%
eBeee
BWBBB
WeWWW
eWeeE
EN
12B9.
eeeee pro edge shape seen 39 times, reply 2,4 played 94%
eWeBe
eWBee
eeeee
eeeBE
EN
24B9.
eeeee pro edge shape seen 39 times, reply 5,2 played 100%
eWeWe
eWWBe
BWBBe
eBeeE
EN
52B9.
eeeee pro corner shape seen 39 times, reply 2,1 played 48%
WBeee
eWBBe
eWWBe
eWBBE
CN
21B8:13B8.
eeeee pro corner shape seen 39 times, reply 2,1 played 89%
WBeee
eWBBB
eWWBW
eeWWB
CN
21B9.
eeeeB pro edge shape seen 39 times, reply 2,2 played 100%
eeeBB
eWeee
eeWBB
eeeWE
EN
22B9.
eeeBe pro edge shape seen 39 times, reply 2,2 played 48%
eeeBe
eWBWe
eeeee
eeWWE
EN
22B8:53B8.
eeeBe pro edge shape seen 39 times, reply 3,4 played 74%
eeWBe
eWBWe
eeeee
eeBBE
EN
34B9:53B7.
eeeWe pro edge shape seen 39 times, reply 4,2 played 89%
eeBee
eWWBe
eeBWe
eeeWE
EN
42B9.
eeeWe pro edge shape seen 39 times, reply 4,3 played 100%
eeWBe
eWBee
eeWBe
eeWeE
EN
43B9.
eeeee pro open shape seen 38 times, reply 2,2 played 21%
eeeee
eeWee
eeeee
BBeeW
AN
22B7.
eeeee pro open shape seen 38 times, reply 3,4 played 42%
eeeee
eeWee
eeeeW
eeWBE
AN
34B8:44B8.
eeeee pro open shape seen 38 times, reply 1,3 played 47%
eeeee
eeWee
eeeeW
BeeWB
AN
13B8.
eeeee pro open shape seen 38 times, reply 3,4 played 63%
eeeee
eeWee
eeeBB
eeWeE
AN
34B9.
eeeee pro open shape seen 38 times, reply 1,3 played 42%
eeeee
eeWee
eeeWe
BBBWE
AN
13B8:22B7.
eeeee pro open shape seen 38 times, reply 2,3 played 73%
eeeee
eeWee
eeBee
eeBeE
AN
23B9.
eeeee pro open shape seen 38 times, reply 2,4 played 84%
eeeee
eeWee
eeBWe
eBWWB
AN
24B9.
eeeee pro open shape seen 38 times, reply 2,4 played 92%
eeeee
eeWee
eeBWe
BBWeB
AN
24B9.
eeeee pro open shape seen 38 times, reply 4,5 played 50%
eeeee
eeWee
eeBWW
eBWeW
AN
45B9:24B9.
eeeee pro open shape seen 38 times, reply 3,4 played 81%
eeeee
eeWee
eBeBB
eeeWB
AN
34B9.
eeeee pro open shape seen 38 times, reply 2,3 played 39%
eeeee
eeWee
eBWeW
WWBeW
AN
23B8:14B8.
eeeee pro open shape seen 38 times, reply 2,3 played 86%
eeeee
eeWee
eBWBe
BBBWW
AN
23B9.
eeeee pro open shape seen 38 times, reply 4,3 played 89%
eeeee
eeWee
eBWBW
BWWBE
AN
43B9.
eeeee pro open shape seen 38 times, reply 4,4 played 97%
eeeee
eeWee
eWBeB
BBWBB
AN
44B9.
eeeee pro open shape seen 38 times, reply 3,5 played 52%
eeeee
eeWeB
eeWBe
eeeeB
AN
35B9.
eeeee pro open shape seen 38 times, reply 5,2 played 65%
eeeee
eeWeB
eeWBe
eeeWE
AN
52B9.
eeeee pro open shape seen 38 times, reply 2,5 played 42%
eeeee
eeWeB
eeWBe
eeBWB
AN
25B8:52B8.
eeeee pro open shape seen 38 times, reply 2,3 played 28%
eeeee
eeWeW
eeeee
eBBBE
AN
23B7:15B7:42B7.
eeeee pro open shape seen 38 times, reply 2,3 played 36%
eeeee
eeWeW
eeeee
eBWWB
AN
23B8.
eeeee pro open shape seen 38 times, reply 5,2 played 28%
eeeee
eeWeW
eeeWB
eBeWB
AN
52B7.
eeeee pro open shape seen 38 times, reply 2,4 played 94%
eeeee
eeWeW
eeBWe
eWWBW
AN
24B9.
eeeee pro open shape seen 38 times, reply 2,3 played 71%
eeeee
eeWeW
eeBWe
BeBBW
AN
23B9.
eeeee pro open shape seen 38 times, reply 2,3 played 60%
eeeee
eeWeW
eeBWe
WeBWE
AN
23B9:24B8.
eeeee pro open shape seen 38 times, reply 2,3 played 57%
eeeee
eeWeW
eBeee
eBWeW
AN
23B9:12B7.
eeeee pro open shape seen 38 times, reply 2,3 played 60%
eeeee
eeWeW
BeBWe
eeeeE
AN
23B9:35B7.
eeeee pro open shape seen 38 times, reply 3,2 played 39%
eeeee
eeWBe
eeeee
BeeWW
AN
32B8:42B7.
eeeee pro open shape seen 38 times, reply 4,2 played 36%
eeeee
eeWBe
eeeWB
eWeeE
AN
42B8:34B7.
eeeee pro open shape seen 38 times, reply 4,2 played 39%
eeeee
eeWBe
eeBWB
eWeWE
AN
42B8:24B7.
eeeee pro open shape seen 38 times, reply 2,4 played 97%
eeeee
eeWBe
eeBWW
eBWBB
AN
24B9.
eeeee pro open shape seen 38 times, reply 4,2 played 23%
eeeee
eeWBe
eeWee
eBWeW
AN
42B7:32B7.
eeeee pro open shape seen 38 times, reply 3,2 played 47%
eeeee
eeWBe
eeWee
BBWBB
AN
32B8:53B7:42B7.
eeeee pro open shape seen 38 times, reply 4,2 played 86%
eeeee
eeWBe
eeWBB
eeWBW
AN
42B9.
eeeee pro open shape seen 38 times, reply 3,2 played 42%
eeeee
eeWBe
eeWBW
BBBWB
AN
32B8:42B7.
eeeee pro open shape seen 38 times, reply 4,2 played 57%
eeeee
eeWBe
eeWWB
WeeeE
AN
42B9.
eeeee pro open shape seen 38 times, reply 3,2 played 34%
eeeee
eeWBe
eBWBe
eWBeE
AN
32B8:23B8.
eeeee pro open shape seen 38 times, reply 4,5 played 31%
eeeee
eeWBe
eWeWB
eeWeE
AN
45B8:53B7:42B7.
eeeee pro open shape seen 38 times, reply 4,2 played 86%
eeeee
eeWBe
WeWBW
eeeWB
AN
42B9.
eeeee pro open shape seen 38 times, reply 3,2 played 65%
eeeee
eeWBB
eeWBW
eWeWB
AN
32B9.
eeeee pro open shape seen 38 times, reply 3,2 played 42%
eeeee
eeWBB
eBBWe
eWWeW
AN
32B8:14B8.
eeeee pro open shape seen 38 times, reply 4,2 played 89%
eeeee
eeWBW
eeeWB
eBeWW
AN
42B9.
eeeee pro open shape seen 38 times, reply 4,4 played 60%
eeeee
eeWBW
eeWee
eeeeB
AN
44B9.
eeeee pro open shape seen 38 times, reply 4,2 played 86%
eeeee
eeWBW
eeWBB
eBWWW
AN
42B9.
eeeee pro open shape seen 38 times, reply 3,2 played 76%
eeeee
eeWBW
eBWBe
eeWeB
AN
32B9.
eeeee pro open shape seen 38 times, reply 3,4 played 44%
eeeee
eeWWe
eeeBB
eWWeE
AN
34B8:53B8.
eeeee pro open shape seen 38 times, reply 2,4 played 39%
eeeee
eeWWe
eeBee
eBWWE
AN
24B8:23B8:44B7.
eeeee pro open shape seen 38 times, reply 2,3 played 26%
eeeee
eeWWe
eeBee
BeeeW
AN
23B7:24B7.
eeeee pro open shape seen 38 times, reply 2,3 played 89%
eeeee
eeWWe
eeBBW
eBeWB
AN
23B9.
eeeee pro open shape seen 38 times, reply 5,5 played 65%
eeeee
eeWWe
eeWBW
WWBBE
AN
55B9:53B8.
eeeee pro open shape seen 38 times, reply 2,3 played 92%
eeeee
eeWWe
eBeee
eBWWW
AN
23B9.
eeeee pro open shape seen 38 times, reply 2,3 played 34%
eeeee
eeWWe
eBeeB
eBWWB
AN
23B8:12B8.
eeeee pro open shape seen 38 times, reply 5,3 played 84%
eeeee
eeWWe
BeeBe
eWWBE
AN
53B9.
eeeee pro open shape seen 38 times, reply 2,2 played 47%
eeeee
eeWWe
WWBee
WBBWE
AN
22B8:44B8.
eeeee pro open shape seen 38 times, reply 2,4 played 100%
eeeee
eeWWB
eeBWB
BBWBB
AN
24B9.
eeeee pro open shape seen 38 times, reply 5,5 played 78%
eeeee
eeWWB
WeWBB
eeeWE
AN
55B9.
eeeee pro open shape seen 38 times, reply 3,5 played 55%
eeeee
eeWWW
eWBWB
eBeBB
AN
35B9:14B8.
eeeee pro open shape seen 38 times, reply 2,3 played 42%
eeeee
eeWWW
WBWBB
eeBeE
AN
23B8:25B8.
eeeee pro open shape seen 38 times, reply 3,4 played 63%
eeeee
eBWeB
BWeee
eeeeW
AN
34B9.
eeeee pro open shape seen 38 times, reply 3,4 played 60%
eeeee
eBWeW
eWeBe
eeeeE
AN
34B9:43B7.
eeeee pro open shape seen 38 times, reply 3,2 played 97%
eeeee
eBWBe
eeWBe
WeeeE
AN
32B9.
eeeee pro open shape seen 38 times, reply 3,2 played 100%
eeeee
eBWBe
eBWWe
eeBBW
AN
32B9.
eeeee pro open shape seen 38 times, reply 3,2 played 94%
eeeee
eBWBB
eeeWW
eeWeE
AN
32B9.
eeeee pro edge shape seen 38 times, reply 5,3 played 44%
eeeee
eWeWe
eeWBe
eeBBE
EN
53B8:24B7.
eeeee pro edge shape seen 38 times, reply 1,5 played 100%
eeeee
eWeWe
eBWee
eWBWW
EN
15B9.
eeeee pro edge shape seen 38 times, reply 3,2 played 65%
eeeee
eWBWe
eWWBe
eBBeE
EN
32B9.
eeeee pro edge shape seen 38 times, reply 2,5 played 50%
eeeee
eWWee
eBBWe
eeWBW
EN
25B9:54B7.
eeeee pro open shape seen 38 times, reply 4,4 played 78%
eeeee
eWWeW
eeBee
eBeeW
AN
44B9.
eeeee pro open shape seen 38 times, reply 4,5 played 100%
eeeee
eWWeW
eeBWB
eeeeE
AN
45B9.
eeeee pro open shape seen 38 times, reply 4,3 played 76%
eeeee
eWWeW
eBBeB
eeeeB
AN
43B9.
eeeee pro open shape seen 38 times, reply 4,4 played 36%
eeeee
BeWeW
eBeee
eeeeB
AN
44B8:34B8.
eeeee pro open shape seen 38 times, reply 3,2 played 100%
eeeee
BBWBB
eeWWW
WeeeW
AN
32B9.
eeeee pro edge shape seen 38 times, reply 1,5 played 100%
eeeee
WeeWe
BWWee
eBBWE
EN
15B9.
eeeee pro edge shape seen 38 times, reply 1,5 played 100%
eeeee
WeeWe
BWWeW
eBBBW
EN
15B9.
eeeee pro open shape seen 38 times, reply 1,5 played 97%
eeeee
WeWWW
WBWBe
eeBeE
AN
15B9.
eeeee pro edge shape seen 38 times, reply 1,2 played 44%
eeeee
WBBeB
eWWee
eBWWW
EN
12B8:21B8.
eeeee pro edge shape seen 38 times, reply 1,2 played 100%
eeeee
WBBBe
eWWBe
eeWBE
EN
12B9.
eeeee pro open shape seen 38 times, reply 2,3 played 36%
eeeeB
eeWeB
eBWWB
eeBBW
AN
23B8.
eeeee pro open shape seen 38 times, reply 3,2 played 42%
eeeeB
eeWBe
eWeWe
eeeeE
AN
32B8:51B7.
eeeee pro open shape seen 38 times, reply 3,2 played 78%
eeeeB
eBWeB
eeWeB
eeeeB
AN
32B9.
eeeee pro open shape seen 38 times, reply 4,1 played 28%
eeeeB
eWWee
BBeWe
eeeeE
AN
41B7:54B7.
eeeee pro open shape seen 38 times, reply 4,4 played 50%
eeeeB
eWWeB
eeBee
eeeeE
AN
44B9.
eeeee pro open shape seen 38 times, reply 3,2 played 23%
eeeeB
BeWee
eeeee
BeeeE
AN
32B7.
eeeee pro open shape seen 38 times, reply 4,5 played 44%
eeeeW
eeWee
BeBWe
eeeeE
AN
45B8:23B7.
eeeee pro open shape seen 38 times, reply 4,3 played 26%
eeeeW
eeWee
WeBeW
eeeeE
AN
43B7:23B7:24B7.
eeeee pro open shape seen 38 times, reply 2,2 played 89%
eeeeW
eBWWB
eeeeW
eeeeW
AN
22B9.
eeeee pro open shape seen 38 times, reply 1,4 played 42%
eeeeW
eWWee
eBBee
eeeeE
AN
14B8:43B7.
eeeee pro open shape seen 38 times, reply 5,4 played 36%
eeeeW
eWWWB
eeeBe
eeeeE
AN
54B8:55B7.
eeeee pro open shape seen 38 times, reply 4,3 played 86%
eeeBe
eeWee
WeWBe
eeeeE
AN
43B9.
eeeee pro open shape seen 38 times, reply 5,2 played 47%
eeeBe
eeWWB
eWeee
eeeBB
AN
52B8:51B8.
eeeee pro open shape seen 38 times, reply 3,2 played 76%
eeeBe
eBWee
eeeee
eeWeE
AN
32B9.
eeeee pro open shape seen 38 times, reply 5,4 played 78%
eeeBe
eWWWB
eeWBe
BeeeE
AN
54B9.
eeeee pro open shape seen 38 times, reply 3,2 played 86%
eeeBe
BeWee
eeeee
BeWeE
AN
32B9.
eeeee pro open shape seen 38 times, reply 3,2 played 65%
eeeBe
BeWWB
eeeee
eeeWE
AN
32B9:54B7.
eeeee pro open shape seen 38 times, reply 4,3 played 92%
eeeBe
WeWee
WeeBe
WeeeE
AN
43B9.
eeeee pro open shape seen 38 times, reply 3,2 played 86%
eeeBB
eBWWe
eeeee
eeeeW
AN
32B9.
eeeee pro open shape seen 38 times, reply 2,4 played 31%
eeeWe
eeWee
eeeeB
BeeeE
AN
24B8:35B7.
eeeee pro open shape seen 38 times, reply 2,3 played 39%
eeeWe
eeWee
eWBWe
eBBWE
AN
23B8:53B7:14B7.
eeeee pro edge shape seen 38 times, reply 3,3 played 60%
eeeWe
eWeee
eBeWe
eeeeE
EN
33B9:34B7.
eeeee pro open shape seen 38 times, reply 2,4 played 97%
eeeWe
BBWBW
Weeee
WBBeE
AN
24B9.
eeeee pro open shape seen 38 times, reply 2,2 played 60%
eeBee
eBWeB
eWeWW
eeeeE
AN
22B9.
eeeee pro open shape seen 38 times, reply 2,2 played 39%
eeBee
eWWeB
eeeee
eeeeW
AN
22B8:42B7.
eeeee pro open shape seen 38 times, reply 2,2 played 55%
eeBee
eWWeB
eeWBe
eeeeE
AN
22B9:43B7.
eeeee pro edge shape seen 38 times, reply 2,2 played 55%
eeBBB
eWeWe
eeeee
eeeWE
EN
22B9:33B8.
eeeee pro open shape seen 38 times, reply 4,3 played 100%
eeBBW
WeWeB
eeWBe
eeeeE
AN
43B9.
eeeee pro edge shape seen 38 times, reply 3,3 played 94%
eeWee
eWeWe
eBWBB
eeBeE
EN
33B9.
eeeee pro edge shape seen 38 times, reply 2,4 played 73%
eeWee
eWBee
eeeBe
eeeeB
EN
24B9:42B7.
eeeee pro edge shape seen 38 times, reply 4,2 played 60%
eeWee
eWBBe
eWWBe
eeBWE
EN
42B9:55B8.
eeeee pro edge shape seen 38 times, reply 3,4 played 60%
eeWee
eWBWe
eeeBe
eeBeW
EN
34B9:24B7.
eeeee pro edge shape seen 38 times, reply 3,4 played 65%
eBWee
eWBWW
eeeBW
eeBBB
EN
34B9:24B8.
eeeee pro corner shape seen 38 times, reply 2,3 played 89%
eWeee
eeBeW
eBWWe
eeeeE
CN
23B9.
eeeee pro open shape seen 38 times, reply 4,1 played 55%
eWeWB
BeWBe
eeeee
eeeeB
AN
41B9:44B7.
eeeee pro edge shape seen 38 times, reply 4,3 played 100%
eWBee
WeWeB
eWBee
eeeWE
EN
43B9.
eeeWe pro edge shape seen 38 times, reply 4,4 played 50%
eeBWB
eWWBe
eeBee
eeWeE
EN
44B9:53B7.
eeBWe pro edge shape seen 38 times, reply 2,2 played 100%
eeBWe
eWBWe
eBWBe
eWWeE
EN
22B9.
eeWee pro edge shape seen 38 times, reply 2,1 played 81%
eBBWe
eWWBe
eeWBe
eWBBE
EN
21B9.
eeWBe pro edge shape seen 38 times, reply 3,5 played 97%
eeWBe
eWeeB
eWBee
eBeeE
EN
35B9.
eeeee pro open shape seen 37 times, reply 2,4 played 62%
eeeee
eeWee
eeBee
eWBWW
AN
24B9:44B7.
eeeee pro open shape seen 37 times, reply 2,3 played 59%
eeeee
eeWee
eBeeW
eeeeB
AN
23B9:34B7.
eeeee pro open shape seen 37 times, reply 5,2 played 24%
eeeee
eeWee
eWeeB
BBWeB
AN
52B7.
eeeee pro open shape seen 37 times, reply 4,3 played 70%
eeeee
eeWee
eWBeB
eeBeE
AN
43B9.
eeeee pro open shape seen 37 times, reply 2,3 played 40%
eeeee
eeWee
eWBeB
eBeeB
AN
23B8:14B8.
eeeee pro open shape seen 37 times, reply 3,5 played 21%
eeeee
eeWee
eWBeW
BeeeE
AN
35B7:23B7.
eeeee pro open shape seen 37 times, reply 1,2 played 56%
eeeee
eeWee
BeeeB
BWeWB
AN
12B9:13B7.
eeeee pro open shape seen 37 times, reply 2,2 played 24%
eeeee
eeWee
BeeeW
BWeeE
AN
22B7:12B7.
eeeee pro open shape seen 37 times, reply 2,3 played 62%
eeeee
eeWee
BeBWW
eeeeE
AN
23B9:35B7.
eeeee pro open shape seen 37 times, reply 2,3 played 54%
eeeee
eeWeB
eBWee
eeBWW
AN
23B9.
eeeee pro open shape seen 37 times, reply 4,4 played 78%
eeeee
eeWeB
eWBee
eWWBE
AN
44B9.
eeeee pro open shape seen 37 times, reply 2,3 played 45%
eeeee
eeWeB
eWBeB
eBeeE
AN
23B8.
eeeee pro open shape seen 37 times, reply 2,3 played 48%
eeeee
eeWeW
eBeee
eBWWE
AN
23B8.
eeeee pro open shape seen 37 times, reply 1,2 played 27%
eeeee
eeWeW
Beeee
eeBeW
AN
12B7:22B7.
eeeee pro open shape seen 37 times, reply 4,4 played 54%
eeeee
eeWeW
WeBeW
eeeeB
AN
44B9:23B7.
eeeee pro open shape seen 37 times, reply 4,2 played 32%
eeeee
eeWBe
eeeee
BWeeE
AN
42B8:32B7.
eeeee pro open shape seen 37 times, reply 3,2 played 59%
eeeee
eeWBe
eeeee
WWWBE
AN
32B9:42B7.
eeeee pro open shape seen 37 times, reply 4,2 played 35%
eeeee
eeWBe
eeeWe
BBeeE
AN
42B8:34B7:53B7.
eeeee pro open shape seen 37 times, reply 4,2 played 40%
eeeee
eeWBe
eeeWB
eWeeB
AN
42B8:34B8.
eeeee pro open shape seen 37 times, reply 5,2 played 54%
eeeee
eeWBe
eeWWB
eWeeE
AN
52B9:42B8.
eeeee pro open shape seen 37 times, reply 3,2 played 37%
eeeee
eeWBe
eBeee
eeWWB
AN
32B8:34B7:42B7.
eeeee pro open shape seen 37 times, reply 3,5 played 51%
eeeee
eeWBe
eBWee
BWeWE
AN
35B9.
eeeee pro open shape seen 37 times, reply 3,2 played 43%
eeeee
eeWBe
eBWBe
WBBWE
AN
32B8.
eeeee pro open shape seen 37 times, reply 3,2 played 56%
eeeee
eeWBe
eWeee
eeeWW
AN
32B9:42B7.
eeeee pro open shape seen 37 times, reply 4,5 played 40%
eeeee
eeWBe
eWeWB
WeeeE
AN
45B8:42B8.
eeeee pro open shape seen 37 times, reply 3,4 played 43%
eeeee
eeWBe
Beeee
eeeWW
AN
34B8:32B7:42B7.
eeeee pro open shape seen 37 times, reply 4,2 played 37%
eeeee
eeWBe
BeWWB
eeeWB
AN
42B8:53B7.
eeeee pro open shape seen 37 times, reply 3,4 played 51%
eeeee
eeWBe
Weeee
eeeeB
AN
34B9.
eeeee pro open shape seen 37 times, reply 2,4 played 83%
eeeee
eeWBB
eeBWW
eeWeW
AN
24B9.
eeeee pro open shape seen 37 times, reply 2,4 played 100%
eeeee
eeWBB
eeBWW
BBWBE
AN
24B9.
eeeee pro open shape seen 37 times, reply 3,2 played 45%
eeeee
eeWBB
eeWBW
eBWWB
AN
32B8:41B7.
eeeee pro open shape seen 37 times, reply 3,4 played 70%
eeeee
eeWBB
eBeWB
eeeeW
AN
34B9.
eeeee pro open shape seen 37 times, reply 4,2 played 54%
eeeee
eeWBW
eeWBW
eeeWB
AN
42B9:52B8.
eeeee pro open shape seen 37 times, reply 4,2 played 64%
eeeee
eeWBW
eeWWB
eeeBB
AN
42B9.
eeeee pro open shape seen 37 times, reply 2,3 played 81%
eeeee
eeWWe
eeBBW
eBeeB
AN
23B9.
eeeee pro open shape seen 37 times, reply 2,5 played 43%
eeeee
eeWWW
eBeBe
eeeBW
AN
25B8.
eeeee pro open shape seen 37 times, reply 2,3 played 59%
eeeee
eeWWW
eWBeB
eWBeE
AN
23B9.
eeeee pro open shape seen 37 times, reply 2,4 played 59%
eeeee
eeWWW
WeBWB
eeeBE
AN
24B9:35B7.
eeeee pro open shape seen 37 times, reply 3,2 played 72%
eeeee
eBWeB
eeeee
BeWeW
AN
32B9:22B7.
eeeee pro open shape seen 37 times, reply 3,2 played 81%
eeeee
eBWeB
eeeee
WeeWE
AN
32B9.
eeeee pro open shape seen 37 times, reply 2,2 played 48%
eeeee
eBWeB
eWeWW
eeeeE
AN
22B8.
eeeee pro open shape seen 37 times, reply 2,2 played 32%
eeeee
eBWeB
BWeee
eWeeE
AN
22B8:13B7:32B7.
eeeee pro open shape seen 37 times, reply 2,2 played 48%
eeeee
eBWeB
BWeee
WWeeE
AN
22B8:32B7.
eeeee pro open shape seen 37 times, reply 1,5 played 64%
eeeee
eBWeW
BeWee
eBeeE
AN
15B9.
eeeee pro open shape seen 37 times, reply 3,2 played 86%
eeeee
eBWBe
eeeWB
eBeWW
AN
32B9.
eeeee pro open shape seen 37 times, reply 2,4 played 56%
eeeee
eBWWe
eeeeB
eeBeE
AN
24B9:22B8.
eeeee pro edge shape seen 37 times, reply 2,4 played 45%
eeeee
eWeee
eeBee
eWBeE
EN
24B8:33B8.
eeeee pro edge shape seen 37 times, reply 2,2 played 64%
eeeee
eWBee
eeeBe
eWeeE
EN
22B9.
eeeee pro edge shape seen 37 times, reply 3,1 played 37%
eeeee
eWBBe
eWWBe
eeeWE
EN
31B8:55B7:22B7.
eeeee pro edge shape seen 37 times, reply 2,4 played 54%
eeeee
eWWee
eeBeB
eeeBE
EN
24B9:43B8.
eeeee pro open shape seen 37 times, reply 4,4 played 72%
eeeee
eWWeB
eWBee
WBeeE
AN
44B9:43B7.
eeeee pro open shape seen 37 times, reply 5,4 played 37%
eeeee
eWWWe
eBWBe
eeBeW
AN
54B8:45B7.
eeeee pro edge shape seen 37 times, reply 2,5 played 21%
eeeee
eWWWe
eBWBe
eeBBE
EN
25B7.
eeeee pro open shape seen 37 times, reply 1,2 played 78%
eeeee
BWWeW
eBeee
BeeeE
AN
12B9.
eeeee pro open shape seen 37 times, reply 4,4 played 97%
eeeee
BWWeW
WBBee
WeeeE
AN
44B9.
eeeee pro edge shape seen 37 times, reply 2,2 played 94%
eeeee
WBeee
eWBBe
eWWBE
EN
22B9.
eeeee pro open shape seen 37 times, reply 4,4 played 48%
eeeeB
eeWee
eeeee
eBeeE
AN
44B8.
eeeee pro open shape seen 37 times, reply 2,3 played 27%
eeeeB
eeWee
eBeWe
eeeeW
AN
23B7:41B7.
eeeee pro open shape seen 37 times, reply 4,4 played 75%
eeeeB
eeWee
WWBee
WBeeE
AN
44B9.
eeeee pro open shape seen 37 times, reply 4,2 played 94%
eeeeB
eeWBW
WeBWe
eeeeE
AN
42B9.
eeeee pro open shape seen 37 times, reply 3,4 played 37%
eeeeB
eeWWe
eBeBB
eeeeE
AN
34B8:53B8:23B7.
eeeee pro open shape seen 37 times, reply 3,2 played 59%
eeeeB
eBWee
eeWeB
eeeeB
AN
32B9.
eeeee pro open shape seen 37 times, reply 4,4 played 72%
eeeeB
eBWee
eWBeB
eeWeE
AN
44B9:32B7.
eeeee pro open shape seen 37 times, reply 4,4 played 45%
eeeeB
eBWWe
eWBee
eeeeE
AN
44B8:14B8.
eeeee pro open shape seen 37 times, reply 3,2 played 70%
eeeeB
BeWeB
eeeeW
eeeeE
AN
32B9.
eeeee pro open shape seen 37 times, reply 3,4 played 59%
eeeeW
eeWee
eBeBe
BeeeE
AN
34B9:23B7.
eeeee pro open shape seen 37 times, reply 4,5 played 43%
eeeeW
eeWBW
eBWWB
eeBeB
AN
45B8:23B8.
eeeee pro open shape seen 37 times, reply 3,4 played 81%
eeeeW
WeWeW
eeeBB
eeeeE
AN
34B9.
eeeee pro open shape seen 37 times, reply 4,3 played 97%
eeeBe
eeWeB
eWeBW
eeeeW
AN
43B9.
eeeee pro open shape seen 37 times, reply 3,2 played 100%
eeeBe
eBWee
eBWee
eeeeE
AN
32B9.
eeeee pro open shape seen 37 times, reply 3,2 played 91%
eeeBe
eBWee
eBWeW
eBWeE
AN
32B9.
eeeee pro edge shape seen 37 times, reply 2,2 played 100%
eeeBe
eWBee
eBWBB
eWWWW
EN
22B9.
eeeee pro open shape seen 37 times, reply 4,3 played 70%
eeeBe
eWWee
eeBee
eeeWE
AN
43B9:44B7.
eeeee pro open shape seen 37 times, reply 5,4 played 64%
eeeBe
eWWWB
eWBee
eeeeE
AN
54B9:52B7.
eeeee pro open shape seen 37 times, reply 4,3 played 48%
eeeBe
WeWee
WBeBe
WeeeE
AN
43B8.
eeeee pro open shape seen 37 times, reply 5,1 played 48%
eeeBW
eeWWB
eWeeW
eeeeW
AN
51B8:41B8.
eeeee pro open shape seen 37 times, reply 3,2 played 64%
eeeBW
eBWWB
eeWBW
eeeeE
AN
32B9:51B8.
eeeee pro open shape seen 37 times, reply 3,4 played 86%
eeeWe
eeWee
eBeBe
BeeeE
AN
34B9.
eeeee pro open shape seen 37 times, reply 5,3 played 45%
eeeWe
eeWee
BeBWe
eeBeE
AN
53B8:45B7.
eeeee pro open shape seen 37 times, reply 4,5 played 94%
eeeWe
eeWee
BBBWe
BWWeE
AN
45B9.
eeeee pro open shape seen 37 times, reply 1,4 played 40%
eeeWe
eBWee
eWBBe
eeWBE
AN
14B8:52B7.
eeeee pro edge shape seen 37 times, reply 2,4 played 59%
eeeWe
eWeee
eeBeW
eeeeE
EN
24B9.
eeeee pro edge shape seen 37 times, reply 2,4 played 59%
eeeWe
eWeee
eeBBe
eeeeE
EN
24B9:32B7.
eeeee pro open shape seen 37 times, reply 2,3 played 56%
eeBee
eeWWe
eBeee
BeWeE
AN
23B9:22B7.
eeeee pro open shape seen 37 times, reply 2,3 played 59%
eeBee
eeWWe
Beeee
eeeBE
AN
23B9:22B7.
eeeee pro edge shape seen 37 times, reply 1,4 played 100%
eeBee
eWBWe
eBWee
BWWeE
EN
14B9.
eeeee pro edge shape seen 37 times, reply 4,3 played 97%
eeBee
eWWee
eeBee
eeeBE
EN
43B9.
eeeee pro edge shape seen 37 times, reply 2,2 played 75%
eeBee
eWWBB
eeBWB
eeBWW
EN
22B9.
eeeee pro open shape seen 37 times, reply 2,1 played 32%
eeBeB
eWWWW
eeeee
eeBeB
AN
21B8.
eeeee pro open shape seen 37 times, reply 2,2 played 54%
eeBeW
WeWee
eeeee
WeeeE
AN
22B9.
eeeee pro open shape seen 37 times, reply 2,3 played 97%
eeBWe
eeWWe
eeBBe
BeeeE
AN
23B9.
eeeee pro edge shape seen 37 times, reply 4,1 played 45%
eeBWe
eWWBB
eWBee
eeeeE
EN
41B8.
eeeee pro edge shape seen 37 times, reply 2,4 played 37%
eeWee
eWBee
eeeee
eeeeB
EN
24B8:34B7.
eeeee pro edge shape seen 37 times, reply 3,4 played 67%
eeWBe
eWBWe
eeeee
eeBBE
EN
34B9:53B7.
eeeee pro edge shape seen 37 times, reply 3,2 played 81%
eBeee
eWWee
eeeee
eeeWE
EN
32B9.
eeeee pro open shape seen 37 times, reply 3,2 played 48%
eBeBe
eeWee
eeeeW
WeeeE
AN
32B8.
eeeee pro edge shape seen 37 times, reply 3,4 played 89%
eBWee
eWBWW
eeeBW
eeBeB
EN
34B9.
eeeee pro edge shape seen 37 times, reply 3,2 played 91%
eWeee
WeWBe
eWBBe
eeWeE
EN
32B9.
eeeee pro edge shape seen 37 times, reply 2,3 played 100%
eWeee
WeWWB
BWBBe
eBeeE
EN
23B9.
eeeee pro open shape seen 37 times, reply 1,2 played 35%
eWeeB
eBWee
eeeee
eWeeE
AN
12B8:13B7.
eeeee pro edge shape seen 37 times, reply 1,4 played 56%
eWeWe
WBWee
eeBBe
eBeeE
EN
14B9:24B8.
eeeee pro corner shape seen 37 times, reply 3,4 played 72%
eWeWW
eBWBe
eeeBe
eeBeE
CN
34B9:24B7.
eeeee pro open shape seen 37 times, reply 3,1 played 72%
eWBeB
BBWee
eeWee
WeeeE
AN
31B9.
eeeee pro edge shape seen 37 times, reply 1,4 played 83%
eWWee
WBBWW
eeeBe
eeBeE
EN
14B9.
eeeeB pro open shape seen 37 times, reply 4,4 played 48%
eeeee
eeWee
WWBee
eBeeE
AN
44B8.
eeeWe pro edge shape seen 37 times, reply 4,4 played 56%
eeeee
eWeWe
eBWee
eeBeB
EN
44B9:51B7.
eeBee pro edge shape seen 37 times, reply 2,5 played 81%
eWeWe
WBWee
eBWee
eeBWE
EN
25B9.
eeWee pro edge shape seen 37 times, reply 4,3 played 100%
eeWBe
eWBee
eeWBe
eeWBE
EN
43B9.
eeeee pro open shape seen 36 times, reply 3,4 played 33%
eeeee
eeWee
eeeee
eWBeB
AN
34B8:53B7.
eeeee pro open shape seen 36 times, reply 2,4 played 22%
eeeee
eeWee
eeeeW
eeeWE
AN
24B7.
eeeee pro open shape seen 36 times, reply 4,3 played 55%
eeeee
eeWee
eeeBe
eWWBB
AN
43B9.
eeeee pro open shape seen 36 times, reply 2,4 played 38%
eeeee
eeWee
eeBee
eBWWW
AN
24B8:23B8.
eeeee pro open shape seen 36 times, reply 2,4 played 41%
eeeee
eeWee
eeBeW
WeeeW
AN
24B8:23B8.
eeeee pro open shape seen 36 times, reply 3,4 played 91%
eeeee
eeWee
eBeBB
eeWBW
AN
34B9.
eeeee pro open shape seen 36 times, reply 2,3 played 47%
eeeee
eeWee
eWBWe
eWBeW
AN
23B8:43B7.
eeeee pro open shape seen 36 times, reply 3,5 played 86%
eeeee
eeWee
eWBWW
eBeBE
AN
35B9.
eeeee pro open shape seen 36 times, reply 4,2 played 27%
eeeee
eeWee
BeWBB
eeBWE
AN
42B7:52B7.
eeeee pro open shape seen 36 times, reply 4,3 played 41%
eeeee
eeWeB
eeeee
eWWBB
AN
43B8:51B8.
eeeee pro open shape seen 36 times, reply 3,4 played 66%
eeeee
eeWeB
eeeBe
eBBWB
AN
34B9.
eeeee pro open shape seen 36 times, reply 2,3 played 47%
eeeee
eeWeB
eeBWe
eeBWE
AN
23B8.
eeeee pro open shape seen 36 times, reply 3,5 played 30%
eeeee
eeWeB
eeWBe
eeeBE
AN
35B8:52B7.
eeeee pro open shape seen 36 times, reply 3,4 played 66%
eeeee
eeWeB
eBeBe
eeeeW
AN
34B9:23B7.
eeeee pro open shape seen 36 times, reply 4,2 played 27%
eeeee
eeWeB
eWeBe
eeeeB
AN
42B7.
eeeee pro open shape seen 36 times, reply 3,4 played 38%
eeeee
eeWeB
BeeeB
eeeeB
AN
34B8.
eeeee pro open shape seen 36 times, reply 4,4 played 33%
eeeee
eeWeW
eeeee
eeWBE
AN
44B8:34B8.
eeeee pro open shape seen 36 times, reply 2,3 played 22%
eeeee
eeWeW
eeeee
BeBeW
AN
23B7:13B7.
eeeee pro open shape seen 36 times, reply 2,3 played 66%
eeeee
eeWeW
eeBeW
BeeeW
AN
23B9.
eeeee pro open shape seen 36 times, reply 2,3 played 44%
eeeee
eeWeW
eBWee
eWBWW
AN
23B8:15B8.
eeeee pro open shape seen 36 times, reply 2,3 played 75%
eeeee
eeWeW
eWBeW
eWBeE
AN
23B9.
eeeee pro open shape seen 36 times, reply 3,5 played 50%
eeeee
eeWeW
eWBWe
eBeBW
AN
35B9:14B8.
eeeee pro open shape seen 36 times, reply 2,4 played 55%
eeeee
eeWBe
eeeeW
eBWWE
AN
24B9.
eeeee pro open shape seen 36 times, reply 4,2 played 50%
eeeee
eeWBe
eeeWe
eBeeW
AN
42B9.
eeeee pro open shape seen 36 times, reply 4,2 played 44%
eeeee
eeWBe
eeeWB
eBWeW
AN
42B8:24B7.
eeeee pro open shape seen 36 times, reply 2,4 played 83%
eeeee
eeWBe
eeBWB
eWBWB
AN
24B9.
eeeee pro open shape seen 36 times, reply 2,4 played 100%
eeeee
eeWBe
eeBWW
eBWWE
AN
24B9.
eeeee pro open shape seen 36 times, reply 3,4 played 36%
eeeee
eeWBe
eBeWB
eWeWB
AN
34B8:42B7.
eeeee pro open shape seen 36 times, reply 4,2 played 41%
eeeee
eeWBe
eBeWB
WBeWE
AN
42B8.
eeeee pro open shape seen 36 times, reply 1,3 played 33%
eeeee
eeWBe
eWeee
eeWWE
AN
13B8:32B8:42B7.
eeeee pro open shape seen 36 times, reply 4,2 played 75%
eeeee
eeWBe
eWeee
eWBBB
AN
42B9.
eeeee pro open shape seen 36 times, reply 4,2 played 66%
eeeee
eeWBe
eWeeB
eeWeE
AN
42B9.
eeeee pro open shape seen 36 times, reply 2,3 played 52%
eeeee
eeWBe
eWBWW
eWBBE
AN
23B9.
eeeee pro open shape seen 36 times, reply 3,2 played 41%
eeeee
eeWBe
BeeeB
eeeWW
AN
32B8:34B8.
eeeee pro open shape seen 36 times, reply 4,2 played 22%
eeeee
eeWBe
BeeWB
BeeWE
AN
42B7:32B7.
eeeee pro open shape seen 36 times, reply 4,2 played 41%
eeeee
eeWBe
BeWee
eBWeE
AN
42B8:32B7.
eeeee pro open shape seen 36 times, reply 4,2 played 75%
eeeee
eeWBe
BeWBe
eeWeB
AN
42B9.
eeeee pro open shape seen 36 times, reply 3,2 played 80%
eeeee
eeWBe
Weeee
eeWWE
AN
32B9.
eeeee pro open shape seen 36 times, reply 3,2 played 66%
eeeee
eeWBe
WeeWB
WeeWB
AN
32B9:42B7.
eeeee pro open shape seen 36 times, reply 3,2 played 72%
eeeee
eeWBB
eeeWB
WeeWW
AN
32B9.
eeeee pro open shape seen 36 times, reply 2,4 played 80%
eeeee
eeWBB
eeBWB
eWBWW
AN
24B9.
eeeee pro open shape seen 36 times, reply 3,2 played 52%
eeeee
eeWBB
eeWWB
eeeWW
AN
32B9.
eeeee pro open shape seen 36 times, reply 3,2 played 91%
eeeee
eeWBB
WeBWe
eeWWE
AN
32B9.
eeeee pro open shape seen 36 times, reply 4,4 played 33%
eeeee
eeWBW
eBeee
eeeeE
AN
44B8:34B8.
eeeee pro open shape seen 36 times, reply 4,2 played 94%
eeeee
eeWBW
eBWBB
eBWeW
AN
42B9.
eeeee pro open shape seen 36 times, reply 2,3 played 41%
eeeee
eeWWe
eeBee
BeeWE
AN
23B8:24B7.
eeeee pro open shape seen 36 times, reply 2,3 played 77%
eeeee
eeWWe
eeBee
BeBWE
AN
23B9.
eeeee pro open shape seen 36 times, reply 3,4 played 80%
eeeee
eeWWe
eBeBe
WWBeE
AN
34B9.
eeeee pro open shape seen 36 times, reply 1,4 played 44%
eeeee
eeWWe
eWBee
eBBeE
AN
14B8:23B8.
eeeee pro open shape seen 36 times, reply 5,5 played 44%
eeeee
eeWWB
WeBBW
eeeWE
AN
55B8:35B8.
eeeee pro open shape seen 36 times, reply 2,3 played 97%
eeeee
eeWWW
eeBWB
eBeBB
AN
23B9.
eeeee pro open shape seen 36 times, reply 2,4 played 100%
eeeee
eeWWW
eeBWB
eWBBB
AN
24B9.
eeeee pro open shape seen 36 times, reply 1,5 played 38%
eeeee
eeWWW
eBWBW
eeBeB
AN
15B8:23B7:25B7.
eeeee pro open shape seen 36 times, reply 3,2 played 80%
eeeee
eBWeB
eeeeW
eeWeW
AN
32B9.
eeeee pro open shape seen 36 times, reply 3,2 played 72%
eeeee
eBWeW
eeeee
eWeWE
AN
32B9.
eeeee pro open shape seen 36 times, reply 3,4 played 27%
eeeee
eBWeW
eeeee
BeeeB
AN
34B7:32B7:24B7.
eeeee pro open shape seen 36 times, reply 2,2 played 63%
eeeee
eBWeW
eeeee
BeWeE
AN
22B9.
eeeee pro open shape seen 36 times, reply 3,2 played 33%
eeeee
eBWeW
eeeWe
eeBeE
AN
32B8:22B8.
eeeee pro open shape seen 36 times, reply 3,2 played 100%
eeeee
eBWBe
eeeWB
eeWeE
AN
32B9.
eeeee pro open shape seen 36 times, reply 5,2 played 69%
eeeee
eBWBW
eeeWB
eeeWE
AN
52B9:42B8.
eeeee pro open shape seen 36 times, reply 3,4 played 50%
eeeee
eBWWe
eWeBB
eeeeE
AN
34B9:13B7.
eeeee pro open shape seen 36 times, reply 3,4 played 86%
eeeee
eBWWe
BeeBB
eeeeE
AN
34B9.
eeeee pro edge shape seen 36 times, reply 2,5 played 41%
eeeee
eWeee
eeeee
eeeBE
EN
25B8:34B7.
eeeee pro edge shape seen 36 times, reply 3,5 played 41%
eeeee
eWeee
eeeBe
eBeeE
EN
35B8.
eeeee pro edge shape seen 36 times, reply 3,2 played 52%
eeeee
eWeee
eeeBB
eeWWW
EN
32B9.
eeeee pro edge shape seen 36 times, reply 3,2 played 52%
eeeee
eWeee
eeWBe
eeeBE
EN
32B9:33B7:35B7.
eeeee pro edge shape seen 36 times, reply 3,3 played 100%
eeeee
eWeee
eBWee
eBWBE
EN
33B9.
eeeee pro edge shape seen 36 times, reply 2,4 played 58%
eeeee
eWeWe
eeeee
eeBBB
EN
24B9.
eeeee pro edge shape seen 36 times, reply 5,3 played 25%
eeeee
eWeWe
eeWBe
eeBeE
EN
53B7:45B7.
eeeee pro edge shape seen 36 times, reply 2,2 played 66%
eeeee
eWBee
eeWeW
eeeeE
EN
22B9.
eeeee pro edge shape seen 36 times, reply 2,2 played 50%
eeeee
eWBee
eWeBe
eeBeE
EN
22B9:32B8.
eeeee pro edge shape seen 36 times, reply 4,2 played 38%
eeeee
eWBeB
eeWee
eeeWW
EN
42B8:22B7.
eeeee pro edge shape seen 36 times, reply 3,2 played 100%
eeeee
eWBWW
eeWBe
eWWBE
EN
32B9.
eeeee pro open shape seen 36 times, reply 4,4 played 97%
eeeee
eWWeW
eeBee
eBeWE
AN
44B9.
eeeee pro edge shape seen 36 times, reply 1,4 played 100%
eeeee
eWWWB
eBBBW
eWeBW
EN
14B9.
eeeee pro open shape seen 36 times, reply 3,4 played 33%
eeeee
BeWeB
eeeBe
eeeeB
AN
34B8:42B7.
eeeee pro open shape seen 36 times, reply 2,3 played 50%
eeeee
BeWeW
eeBeB
eeeeE
AN
23B9:44B7.
eeeee pro open shape seen 36 times, reply 3,2 played 72%
eeeee
BeWBB
BeeWW
BeeeE
AN
32B9:34B7.
eeeee pro open shape seen 36 times, reply 3,2 played 100%
eeeee
BBWBB
eeWWW
eeeeW
AN
32B9.
eeeee pro edge shape seen 36 times, reply 1,5 played 100%
eeeee
WeeWe
BWWWe
eBBWB
EN
15B9.
eeeee pro open shape seen 36 times, reply 2,5 played 94%
eeeee
WeWWW
eWBBB
eeeeE
AN
25B9.
eeeee pro edge shape seen 36 times, reply 1,2 played 100%
eeeee
WBBBe
eWeWe
eeWeE
EN
12B9.
eeeee pro open shape seen 36 times, reply 3,4 played 50%
eeeeB
eeWee
eBeeB
eeeWW
AN
34B9.
eeeee pro open shape seen 36 times, reply 2,3 played 69%
eeeeB
eeWee
eBWeW
eBBWE
AN
23B9.
eeeee pro open shape seen 36 times, reply 2,3 played 36%
eeeeB
eeWeW
eBeeW
eeeeW
AN
23B8:42B8.
eeeee pro open shape seen 36 times, reply 3,2 played 69%
eeeeB
eBWee
eeeee
BeWeE
AN
32B9.
eeeee pro open shape seen 36 times, reply 3,2 played 47%
eeeeB
eBWee
eeWee
BeeeE
AN
32B8:22B8.
eeeee pro edge shape seen 36 times, reply 3,2 played 66%
eeeeB
eWBee
eeWBe
eeWBE
EN
32B9:22B7.
eeeee pro edge shape seen 36 times, reply 2,4 played 55%
eeeeB
eWWWB
eeBBW
eeeeE
EN
24B9:31B8.
eeeee pro open shape seen 36 times, reply 4,4 played 55%
eeeeB
WWWee
BBWeB
eeBeE
AN
44B9:45B8.
eeeee pro open shape seen 36 times, reply 5,3 played 41%
eeeeW
eeWBe
WeeWe
eeeeE
AN
53B8:42B8.
eeeee pro open shape seen 36 times, reply 4,4 played 38%
eeeeW
eWWee
eeBeW
eeeeE
AN
44B8.
eeeee pro open shape seen 36 times, reply 4,2 played 50%
eeeeW
BeWBW
eeeWB
eeeeE
AN
42B9:45B8.
eeeee pro open shape seen 36 times, reply 4,3 played 52%
eeeBe
eeWee
BeeBe
BWeeE
AN
43B9.
eeeee pro open shape seen 36 times, reply 4,3 played 63%
eeeBe
eeWee
WeeBe
eeeBW
AN
43B9.
eeeee pro open shape seen 36 times, reply 3,2 played 41%
eeeBe
eeWWB
eeeeW
BeeeE
AN
32B8:13B7.
eeeee pro open shape seen 36 times, reply 3,2 played 30%
eeeBe
eeWWB
WeeBW
eeeeE
AN
32B8:34B7.
eeeee pro open shape seen 36 times, reply 5,4 played 55%
eeeBe
eeWWB
WeWBe
eeeeE
AN
54B9.
eeeee pro open shape seen 36 times, reply 3,2 played 94%
eeeBe
eBWWe
eeeBe
eeeeE
AN
32B9.
eeeee pro open shape seen 36 times, reply 3,2 played 91%
eeeBe
eBWWe
Beeee
WeWeE
AN
32B9.
eeeee pro edge shape seen 36 times, reply 4,4 played 94%
eeeBe
eWBWB
eeWeW
eeeWE
EN
44B9.
eeeee pro open shape seen 36 times, reply 4,3 played 88%
eeeBe
eWWee
WBeBe
eBeeE
AN
43B9.
eeeee pro open shape seen 36 times, reply 4,3 played 77%
eeeBe
eWWeB
eeBWB
eeeeE
AN
43B9.
eeeee pro open shape seen 36 times, reply 3,2 played 47%
eeeBe
BeWWB
eeeee
eeeeW
AN
32B8:54B8.
eeeee pro open shape seen 36 times, reply 3,2 played 72%
eeeBe
BBWWe
Weeee
eeWeE
AN
32B9:24B7.
eeeee pro open shape seen 36 times, reply 3,2 played 83%
eeeBB
eBWWW
eeeee
eeeWE
AN
32B9.
eeeee pro open shape seen 36 times, reply 2,5 played 80%
eeeWe
eeWeW
BeeBe
eeeeE
AN
25B9.
eeeee pro open shape seen 36 times, reply 5,3 played 33%
eeeWe
eeWBe
eeeee
BeeWE
AN
53B8:34B7.
eeeee pro open shape seen 36 times, reply 5,2 played 50%
eeeWe
eeWBe
eWWBe
eeBeE
AN
52B9.
eeeee pro open shape seen 36 times, reply 2,2 played 63%
eeeWe
eBWee
eeeee
BeWeE
AN
22B9.
eeeee pro open shape seen 36 times, reply 4,4 played 61%
eeeWe
eWWBe
eBBee
eeeeE
AN
44B9.
eeeee pro open shape seen 36 times, reply 4,4 played 88%
eeeWe
WBWBW
BBeeB
eeeeE
AN
44B9.
eeeee pro open shape seen 36 times, reply 3,2 played 100%
eeeWB
eBWBB
eeWWB
eBeBW
AN
32B9.
eeeee pro open shape seen 36 times, reply 3,5 played 38%
eeeWW
eWWBB
eeeee
eeeeB
AN
35B8:51B7.
eeeee pro open shape seen 36 times, reply 2,3 played 66%
eeBee
eeWWe
BeBWe
eeeWE
AN
23B9.
eeeee pro open shape seen 36 times, reply 2,4 played 94%
eeBee
eBWWe
eeBWe
eBWeE
AN
24B9.
eeeee pro edge shape seen 36 times, reply 3,3 played 58%
eeBee
eWeee
eeeee
eeWeW
EN
33B9:22B8.
eeeee pro edge shape seen 36 times, reply 2,2 played 52%
eeBee
eWeee
eeeWe
eeBBB
EN
22B9:34B7.
eeeee pro edge shape seen 36 times, reply 5,4 played 52%
eeBee
eWeee
eeWWe
eWBBE
EN
54B9:15B8.
eeeee pro edge shape seen 36 times, reply 1,5 played 91%
eeBee
eWeee
eeWWW
eWBBB
EN
15B9.
eeeee pro edge shape seen 36 times, reply 3,4 played 47%
eeBee
eWeee
eBeee
eWBBE
EN
34B8:33B8.
eeeee pro edge shape seen 36 times, reply 4,2 played 33%
eeBee
eWWBe
eeBWe
eeeeW
EN
42B8.
eeeee pro open shape seen 36 times, reply 1,2 played 36%
eeBee
eWWWe
eeeee
BeBeB
AN
12B8:11B8.
eeeee pro edge shape seen 36 times, reply 3,3 played 77%
eeBeB
eWeee
eBWee
eeeeE
EN
33B9.
eeeee pro edge shape seen 36 times, reply 2,5 played 97%
eeBeB
eWeee
eBWWW
eeBBE
EN
25B9.
eeeee pro edge shape seen 36 times, reply 2,2 played 66%
eeBBe
eWWBW
eeBWe
eeBWE
EN
22B9:24B7.
eeeee pro edge shape seen 36 times, reply 4,4 played 77%
eeWee
eWeee
eBWee
eeeeE
EN
44B9.
eeeee pro edge shape seen 36 times, reply 1,5 played 100%
eeWee
eWeee
eBWWe
eWBWE
EN
15B9.
eeeee pro edge shape seen 36 times, reply 2,4 played 77%
eeWee
eWBBe
eeeee
eeeeB
EN
24B9.
eeeee pro edge shape seen 36 times, reply 2,2 played 41%
eeWee
eWBBe
eeWeB
eeeeE
EN
22B8:24B7.
eeeee pro edge shape seen 36 times, reply 4,2 played 30%
eeWeB
eWBee
eeeee
eeBeE
EN
42B8:22B8:43B7.
eeeee pro edge shape seen 36 times, reply 2,2 played 100%
eeWBe
eWBBe
eWBeB
eeWWE
EN
22B9.
eeeee pro edge shape seen 36 times, reply 2,4 played 97%
eeWWe
eWBBB
eeeee
eeWeW
EN
24B9.
eeeee pro edge shape seen 36 times, reply 4,3 played 80%
eBBWe
eWWee
eeeee
eeBeE
EN
43B9.
eeeee pro corner shape seen 36 times, reply 4,2 played 100%
eWeee
eeWeB
eWBBe
eeeeE
CN
42B9.
eeeee pro corner shape seen 36 times, reply 2,4 played 52%
eWeee
eBWWW
eeBeB
eeBeB
CN
24B9:12B7.
eeeee pro open shape seen 36 times, reply 3,4 played 36%
eWeeW
eBWee
eeeee
BeeeE
AN
34B8:12B7.
eeeee pro open shape seen 36 times, reply 4,4 played 100%
eWeWB
eeWBe
WWeee
eBBeE
AN
44B9.
eeeee pro corner shape seen 36 times, reply 2,1 played 63%
WBWBe
eWBBe
eWWBe
eeeeE
CN
21B9:31B8.
eeeeB pro open shape seen 36 times, reply 2,2 played 63%
eeeee
eBWee
WBWee
BWeeE
AN
22B9.
eeeeB pro edge shape seen 36 times, reply 3,3 played 75%
eeBee
eWeee
eeeee
eeWeE
EN
33B9:22B7.
eeeBe pro edge shape seen 36 times, reply 3,2 played 33%
eeeee
eWeBe
eeeee
eeWeB
EN
32B8:22B7:21B7.
eeeBe pro edge shape seen 36 times, reply 2,2 played 86%
eeeee
eWBee
eWBee
eWBeE
EN
22B9.
eeeWe pro edge shape seen 36 times, reply 2,1 played 69%
eBWee
eWeee
eeeee
eeWeE
EN
21B9:31B7.
eeWee pro edge shape seen 36 times, reply 5,3 played 88%
eeeBe
eWBWe
eeWBB
eeWWE
EN
53B9.
eeWee pro edge shape seen 36 times, reply 4,1 played 100%
eBWBe
WWBee
WBBee
eWeWE
EN
41B9.
eeeee pro open shape seen 35 times, reply 4,3 played 51%
eeeee
eeWee
eeeBe
eeeBB
AN
43B9.
eeeee pro open shape seen 35 times, reply 4,3 played 40%
eeeee
eeWee
eeeBe
WWWeE
AN
43B8.
eeeee pro open shape seen 35 times, reply 2,3 played 48%
eeeee
eeWee
eeeWe
BeBWE
AN
23B8.
eeeee pro open shape seen 35 times, reply 2,4 played 37%
eeeee
eeWee
eeBee
eeeWW
AN
24B8:23B7.
eeeee pro open shape seen 35 times, reply 2,3 played 65%
eeeee
eeWee
eeBeW
BeeBW
AN
23B9.
eeeee pro open shape seen 35 times, reply 2,4 played 34%
eeeee
eeWee
eeBWe
eWeeB
AN
24B8:45B8.
eeeee pro open shape seen 35 times, reply 4,3 played 57%
eeeee
eeWee
eeWBe
WeBeB
AN
43B9.
eeeee pro open shape seen 35 times, reply 2,3 played 88%
eeeee
eeWee
eBeWe
BWWeE
AN
23B9.
eeeee pro open shape seen 35 times, reply 1,4 played 40%
eeeee
eeWee
eBWeB
WBWeE
AN
14B8:23B7.
eeeee pro open shape seen 35 times, reply 4,3 played 80%
eeeee
eeWee
eBWBW
WWBeB
AN
43B9.
eeeee pro open shape seen 35 times, reply 4,4 played 45%
eeeee
eeWee
eWBeB
eWBeW
AN
44B8:43B8.
eeeee pro open shape seen 35 times, reply 4,4 played 94%
eeeee
eeWee
eWBeW
eeWBE
AN
44B9.
eeeee pro open shape seen 35 times, reply 4,3 played 51%
eeeee
eeWee
eWBeW
eWBeB
AN
43B9.
eeeee pro open shape seen 35 times, reply 4,2 played 68%
eeeee
eeWee
eWBBB
eWBWW
AN
42B9.
eeeee pro open shape seen 35 times, reply 4,3 played 28%
eeeee
eeWee
eWBWe
eeBBB
AN
43B7:25B7:23B7.
eeeee pro open shape seen 35 times, reply 4,3 played 80%
eeeee
eeWee
eWBWe
eWBBW
AN
43B9.
eeeee pro open shape seen 35 times, reply 3,5 played 37%
eeeee
eeWee
WeBWW
WeeBB
AN
35B8:43B7:23B7.
eeeee pro open shape seen 35 times, reply 2,3 played 42%
eeeee
eeWeB
eBeee
WBeeE
AN
23B8:44B7.
eeeee pro open shape seen 35 times, reply 3,4 played 68%
eeeee
eeWeB
eBeBe
eeBWE
AN
34B9:23B7.
eeeee pro open shape seen 35 times, reply 4,4 played 100%
eeeee
eeWeB
eWBee
eeWBE
AN
44B9.
eeeee pro open shape seen 35 times, reply 4,3 played 71%
eeeee
eeWeW
eBWBe
WWBeE
AN
43B9.
eeeee pro open shape seen 35 times, reply 2,3 played 45%
eeeee
eeWeW
BBeee
eeeeE
AN
23B8:22B7.
eeeee pro open shape seen 35 times, reply 4,3 played 51%
eeeee
eeWeW
WeeBB
eeeeE
AN
43B9:34B8.
eeeee pro open shape seen 35 times, reply 3,2 played 48%
eeeee
eeWBe
eeBWB
eWWWE
AN
32B8:42B8.
eeeee pro open shape seen 35 times, reply 4,2 played 45%
eeeee
eeWBe
eeWee
eeWeB
AN
42B8:41B7.
eeeee pro open shape seen 35 times, reply 4,2 played 71%
eeeee
eeWBe
eeWee
eWeeB
AN
42B9.
eeeee pro open shape seen 35 times, reply 4,2 played 54%
eeeee
eeWBe
eeWBW
eBeWB
AN
42B9.
eeeee pro open shape seen 35 times, reply 4,2 played 71%
eeeee
eeWBe
eeWBW
WeWWB
AN
42B9.
eeeee pro open shape seen 35 times, reply 3,4 played 71%
eeeee
eeWBe
eBeeB
eeeWE
AN
34B9.
eeeee pro open shape seen 35 times, reply 3,4 played 62%
eeeee
eeWBe
eBeeW
eeeeE
AN
34B9:44B7.
eeeee pro open shape seen 35 times, reply 2,3 played 57%
eeeee
eeWBe
eBWee
eBeeE
AN
23B9:35B7.
eeeee pro open shape seen 35 times, reply 4,4 played 100%
eeeee
eeWBe
eWBee
BBWBE
AN
44B9.
eeeee pro open shape seen 35 times, reply 4,2 played 45%
eeeee
eeWBe
Beeee
eWeeB
AN
42B8.
eeeee pro open shape seen 35 times, reply 3,2 played 51%
eeeee
eeWBe
Beeee
BeWeE
AN
32B9:34B7.
eeeee pro open shape seen 35 times, reply 3,4 played 34%
eeeee
eeWBe
Weeee
WeeeE
AN
34B8:42B8:32B7.
eeeee pro open shape seen 35 times, reply 2,4 played 100%
eeeee
eeWBB
eeBWe
eBWWE
AN
24B9.
eeeee pro open shape seen 35 times, reply 3,2 played 68%
eeeee
eeWBB
eeWWB
eBBBW
AN
32B9.
eeeee pro open shape seen 35 times, reply 3,2 played 31%
eeeee
eeWBB
eeWWW
eeBBB
AN
32B8.
eeeee pro open shape seen 35 times, reply 3,2 played 85%
eeeee
eeWBB
WeBWW
eeWeE
AN
32B9.
eeeee pro open shape seen 35 times, reply 4,2 played 91%
eeeee
eeWBW
eeWBB
eBWWB
AN
42B9.
eeeee pro open shape seen 35 times, reply 5,5 played 31%
eeeee
eeWBW
eBeWe
eeeBE
AN
55B8:42B7.
eeeee pro open shape seen 35 times, reply 4,2 played 60%
eeeee
eeWBW
eBWWB
eWBBB
AN
42B9.
eeeee pro open shape seen 35 times, reply 4,2 played 71%
eeeee
eeWBW
WeeWB
eeeWW
AN
42B9:52B7.
eeeee pro open shape seen 35 times, reply 2,3 played 42%
eeeee
eeWWe
eeBeW
BeeeE
AN
23B8.
eeeee pro open shape seen 35 times, reply 5,3 played 48%
eeeee
eeWWe
eeWBB
BeBeE
AN
53B8:24B8.
eeeee pro open shape seen 35 times, reply 3,4 played 37%
eeeee
eeWWe
eBeBW
eWeBW
AN
34B8:14B8:15B7.
eeeee pro open shape seen 35 times, reply 1,5 played 51%
eeeee
eeWWe
eBWBe
eWBeB
AN
15B9:14B7.
eeeee pro open shape seen 35 times, reply 5,4 played 62%
eeeee
eeWWe
eWeBe
eBeeE
AN
54B9:35B7.
eeeee pro open shape seen 35 times, reply 2,5 played 48%
eeeee
eeWWe
eWBeW
eeBeW
AN
25B8:23B8.
eeeee pro open shape seen 35 times, reply 3,5 played 97%
eeeee
eeWWe
eWBBW
eeeWB
AN
35B9.
eeeee pro open shape seen 35 times, reply 2,3 played 97%
eeeee
eeWWe
eWBBW
eBeeE
AN
23B9.
eeeee pro open shape seen 35 times, reply 5,3 played 88%
eeeee
eeWWe
WeWBB
eeeeE
AN
53B9.
eeeee pro open shape seen 35 times, reply 4,4 played 94%
eeeee
eeWWe
WWBee
eBBWE
AN
44B9.
eeeee pro open shape seen 35 times, reply 5,2 played 45%
eeeee
eeWWB
eWeBe
eeBeE
AN
52B8.
eeeee pro open shape seen 35 times, reply 2,5 played 91%
eeeee
eeWWW
eBWBB
WeBeE
AN
25B9.
eeeee pro open shape seen 35 times, reply 2,5 played 60%
eeeee
eeWWW
eWBeB
eeBeB
AN
25B9.
eeeee pro open shape seen 35 times, reply 2,2 played 34%
eeeee
eBWeB
eWeeW
eeeeE
AN
22B8:32B7.
eeeee pro open shape seen 35 times, reply 3,2 played 91%
eeeee
eBWeB
BeWeW
eeeeE
AN
32B9.
eeeee pro open shape seen 35 times, reply 2,2 played 51%
eeeee
eBWeB
WBWee
BWeeB
AN
22B9:35B7.
eeeee pro open shape seen 35 times, reply 2,1 played 48%
eeeee
eBWeW
BeWeB
eeeeE
AN
21B8:22B7.
eeeee pro open shape seen 35 times, reply 3,2 played 94%
eeeee
eBWBe
eeWee
eeeWW
AN
32B9.
eeeee pro open shape seen 35 times, reply 3,2 played 85%
eeeee
eBWBB
WeWWW
eeeeE
AN
32B9.
eeeee pro open shape seen 35 times, reply 3,4 played 45%
eeeee
eBWWe
eeeBB
eBeeE
AN
34B8.
eeeee pro edge shape seen 35 times, reply 3,3 played 85%
eeeee
eWeee
eeBeW
eeeeE
EN
33B9.
eeeee pro edge shape seen 35 times, reply 1,5 played 71%
eeeee
eWeee
eBWWe
eWBBW
EN
15B9:54B7.
eeeee pro edge shape seen 35 times, reply 4,4 played 77%
eeeee
eWeeW
eBWee
eeeeW
EN
44B9.
eeeee pro edge shape seen 35 times, reply 2,5 played 31%
eeeee
eWeWe
eeeee
eeeBE
EN
25B8:34B7.
eeeee pro edge shape seen 35 times, reply 2,5 played 31%
eeeee
eWeWe
eBWee
eeBWW
EN
25B8.
eeeee pro edge shape seen 35 times, reply 2,2 played 82%
eeeee
eWBee
eWeBe
eeWBE
EN
22B9.
eeeee pro edge shape seen 35 times, reply 4,3 played 40%
eeeee
eWBeB
eeWee
eeWBE
EN
43B8:44B7.
eeeee pro edge shape seen 35 times, reply 3,1 played 45%
eeeee
eWBBB
eWWBW
eeBWE
EN
31B8:41B7:22B7.
eeeee pro open shape seen 35 times, reply 5,5 played 34%
eeeee
eWWeB
eWBee
eWBeE
AN
55B8:54B7.
eeeee pro open shape seen 35 times, reply 3,4 played 82%
eeeee
eWWeB
BBeeB
eeeeE
AN
34B9.
eeeee pro edge shape seen 35 times, reply 3,4 played 34%
eeeee
eWWeW
eBeee
eeeBE
EN
34B8:14B8.
eeeee pro edge shape seen 35 times, reply 2,4 played 48%
eeeee
eWWWe
eeBee
eeeBB
EN
24B8.
eeeee pro open shape seen 35 times, reply 1,3 played 42%
eeeee
eWWWB
eBWBW
eeBBE
AN
13B8:14B7.
eeeee pro open shape seen 35 times, reply 3,4 played 68%
eeeee
eWWWB
BBeBe
eeeeE
AN
34B9.
eeeee pro open shape seen 35 times, reply 3,2 played 77%
eeeee
BeWBB
eeeWW
BeeeE
AN
32B9.
eeeee pro open shape seen 35 times, reply 2,4 played 62%
eeeee
BWWeW
BeBee
eeeeE
AN
24B9:44B8.
eeeee pro edge shape seen 35 times, reply 1,5 played 100%
eeeee
Weeee
BWWee
eBBWW
EN
15B9.
eeeee pro open shape seen 35 times, reply 2,3 played 48%
eeeeB
eeWeW
WeBeW
eeeeE
AN
23B8.
eeeee pro open shape seen 35 times, reply 3,2 played 85%
eeeeB
eeWBe
eWeWB
eeeWW
AN
32B9.
eeeee pro open shape seen 35 times, reply 3,4 played 42%
eeeeB
eBWee
BWeee
WeeeE
AN
34B8:22B8.
eeeee pro open shape seen 35 times, reply 3,5 played 100%
eeeeW
eeWWB
eBWBW
eeeBE
AN
35B9.
eeeee pro open shape seen 35 times, reply 4,2 played 77%
eeeeW
eBWBW
eeeWB
eeeeW
AN
42B9.
eeeee pro open shape seen 35 times, reply 3,5 played 74%
eeeeW
eBWWB
eeWBW
eeeBE
AN
35B9.
eeeee pro edge shape seen 35 times, reply 2,4 played 85%
eeeeW
eWWee
eeBBe
eeeeE
EN
24B9.
eeeee pro open shape seen 35 times, reply 4,4 played 88%
eeeeW
eWWBW
eBBee
eeeeW
AN
44B9.
eeeee pro open shape seen 35 times, reply 4,4 played 40%
eeeBe
eeWee
eWBee
eBeeE
AN
44B8:23B7:43B7.
eeeee pro open shape seen 35 times, reply 4,4 played 94%
eeeBe
eeWee
eWBee
eBWWE
AN
44B9.
eeeee pro open shape seen 35 times, reply 4,3 played 82%
eeeBe
eeWee
WeWBe
BeWBE
AN
43B9.
eeeee pro open shape seen 35 times, reply 5,3 played 97%
eeeBe
eeWWe
eeWBB
WeBWE
AN
53B9.
eeeee pro open shape seen 35 times, reply 3,2 played 40%
eeeBe
eeWWB
eeeee
BeeWW
AN
32B8.
eeeee pro open shape seen 35 times, reply 3,2 played 80%
eeeBe
eBWee
eeeee
eWeWE
AN
32B9.
eeeee pro open shape seen 35 times, reply 3,2 played 88%
eeeBe
eBWee
eBWeW
eeWeE
AN
32B9.
eeeee pro edge shape seen 35 times, reply 2,2 played 40%
eeeBe
eWeee
eeeBe
eeWBE
EN
22B8:31B7.
eeeee pro edge shape seen 35 times, reply 2,2 played 97%
eeeBe
eWBee
eeWeW
eWeeE
EN
22B9.
eeeee pro open shape seen 35 times, reply 5,4 played 62%
eeeBe
eWWee
eBWWe
BeBBE
AN
54B9:13B8.
eeeee pro open shape seen 35 times, reply 4,3 played 60%
eeeBe
eWWeB
eeBWB
eeeeW
AN
43B9:45B8.
eeeee pro open shape seen 35 times, reply 5,4 played 74%
eeeBe
eWWWB
eeWBe
eeBeE
AN
54B9.
eeeee pro open shape seen 35 times, reply 4,4 played 54%
eeeBe
WeWee
eeBee
eWWBE
AN
44B9:43B7.
eeeee pro open shape seen 35 times, reply 3,2 played 94%
eeeBB
eBWWB
eeeeW
eeeWE
AN
32B9.
eeeee pro edge shape seen 35 times, reply 2,1 played 71%
eeeBB
WBBWB
eWWWW
eeeeE
EN
21B9.
eeeee pro open shape seen 35 times, reply 4,5 played 40%
eeeWe
eeWee
eeBWe
WeBeE
AN
45B8.
eeeee pro open shape seen 35 times, reply 2,3 played 42%
eeeWe
eeWee
eWBee
eeBeE
AN
23B8:25B8.
eeeee pro open shape seen 35 times, reply 3,4 played 51%
eeeWe
eeWBB
eeeee
BeeeE
AN
34B9.
eeeee pro edge shape seen 35 times, reply 4,4 played 60%
eeeWe
eWeee
eBWee
eWBWE
EN
44B9:15B8.
eeeee pro edge shape seen 35 times, reply 2,5 played 94%
eeeWe
eWeee
eBWWe
eeBBB
EN
25B9.
eeeee pro open shape seen 35 times, reply 5,3 played 97%
eeeWB
eeWBe
BeeWe
eeeeE
AN
53B9.
eeeee pro edge shape seen 35 times, reply 3,3 played 40%
eeBee
eWeee
eWBee
eeeBE
EN
33B8:25B7.
eeeee pro edge shape seen 35 times, reply 3,3 played 100%
eeBeW
eWeee
eBWee
eeeeE
EN
33B9.
eeeee pro open shape seen 35 times, reply 2,2 played 65%
eeBBB
eeWWW
eeeee
BeeeE
AN
22B9:23B7.
eeeee pro edge shape seen 35 times, reply 2,2 played 100%
eeBBW
eWWWB
eBeWB
eeBBW
EN
22B9.
eeeee pro open shape seen 35 times, reply 4,3 played 74%
eeBWe
eeWee
eeeBe
BeeeE
AN
43B9.
eeeee pro open shape seen 35 times, reply 2,3 played 94%
eeBWe
eeWWe
BeBBe
eeeeE
AN
23B9.
eeeee pro edge shape seen 35 times, reply 2,2 played 48%
eeWee
eWBBe
eeWee
eeWBE
EN
22B8:44B7.
eeeee pro edge shape seen 35 times, reply 2,4 played 100%
eeWeW
eWBWe
eeBeW
eeeBW
EN
24B9.
eeeee pro edge shape seen 35 times, reply 3,2 played 100%
eBeBe
eWBWB
eeWWe
eeeWE
EN
32B9.
eeeee pro edge shape seen 35 times, reply 2,1 played 57%
eBWee
eWeee
eeeWe
eeeeW
EN
21B9:42B8.
eeeee pro edge shape seen 35 times, reply 4,2 played 54%
eBWee
eWeeW
eeBee
eeeBE
EN
42B9:33B8.
eeeee pro corner shape seen 35 times, reply 2,4 played 71%
eWeee
eBWee
eeeeW
eeBeE
CN
24B9:34B7.
eeeee pro corner shape seen 35 times, reply 1,2 played 100%
eWeee
eBWWe
eeBeW
eBeBE
CN
12B9.
eeeee pro corner shape seen 35 times, reply 3,5 played 62%
eWBee
eWBWW
eeWBW
eeeBB
CN
35B9:24B8.
eeeee pro corner shape seen 35 times, reply 2,1 played 100%
eWBBe
eBWBe
eWWWe
eeeeE
CN
21B9.
eeeee pro corner shape seen 35 times, reply 2,1 played 100%
eWBBB
eWWBW
eBBWW
eeeeE
CN
21B9.
eeeee pro edge shape seen 35 times, reply 2,5 played 60%
eWWee
WBWee
eBWee
eeBWE
EN
25B9:15B8.
eeeeB pro edge shape seen 35 times, reply 2,4 played 80%
eeWee
eWBBe
eeeee
eeWeE
EN
24B9.
eeeeW pro edge shape seen 35 times, reply 2,4 played 100%
eeWWe
eWBBe
eeeeB
eeWeE
EN
24B9.
eeeBe pro edge shape seen 35 times, reply 3,5 played 62%
eeWBe
eWWBe
eWBee
eBeeE
EN
35B9:45B7.
eeeWe pro edge shape seen 35 times, reply 4,4 played 37%
eeBWe
eWWBe
eeBee
eeWeE
EN
44B8:24B7.
eeeWW pro edge shape seen 35 times, reply 3,1 played 97%
eeWBe
eWWBe
eBBWB
eeeWW
EN
31B9.
eeBee pro edge shape seen 35 times, reply 3,3 played 100%
eBWee
eWeWe
eeBWe
eeBWE
EN
33B9.
eeWee pro edge shape seen 35 times, reply 2,2 played 100%
eeeee
eWBBe
eeWBe
eeWBE
EN
22B9.
eeWWe pro edge shape seen 35 times, reply 3,4 played 57%
eeWBe
eWBeB
eeeee
eBeWE
EN
34B9:24B8.
eeeee pro open shape seen 34 times, reply 1,3 played 41%
eeeee
eeWee
eeeeW
BeBeW
AN
13B8.
eeeee pro open shape seen 34 times, reply 4,2 played 44%
eeeee
eeWee
eeeBB
eWWWB
AN
42B8.
eeeee pro open shape seen 34 times, reply 3,4 played 73%
eeeee
eeWee
eeeBB
BBBWB
AN
34B9.
eeeee pro open shape seen 34 times, reply 2,3 played 41%
eeeee
eeWee
eeeWe
eBBeE
AN
23B8.
eeeee pro open shape seen 34 times, reply 2,3 played 64%
eeeee
eeWee
eeBWW
WeBeE
AN
23B9.
eeeee pro open shape seen 34 times, reply 2,3 played 47%
eeeee
eeWee
eBeeW
eBWeE
AN
23B8:34B7.
eeeee pro open shape seen 34 times, reply 2,3 played 73%
eeeee
eeWee
eBBWe
BWWWE
AN
23B9.
eeeee pro open shape seen 34 times, reply 2,3 played 55%
eeeee
eeWee
eBWeB
eBWBB
AN
23B9:12B8.
eeeee pro open shape seen 34 times, reply 4,3 played 91%
eeeee
eeWee
eBWBW
WBWBE
AN
43B9.
eeeee pro open shape seen 34 times, reply 4,3 played 35%
eeeee
eeWee
eWBeB
eWeeW
AN
43B8:45B7:44B7.
eeeee pro open shape seen 34 times, reply 2,3 played 82%
eeeee
eeWee
eWBeW
BWBeE
AN
23B9.
eeeee pro open shape seen 34 times, reply 2,3 played 79%
eeeee
eeWee
eWBeW
WBeBE
AN
23B9.
eeeee pro open shape seen 34 times, reply 3,4 played 76%
eeeee
eeWee
BeeBB
eBBWW
AN
34B9.
eeeee pro open shape seen 34 times, reply 1,2 played 26%
eeeee
eeWee
BeWBB
eBBWE
AN
12B7.
eeeee pro open shape seen 34 times, reply 2,4 played 35%
eeeee
eeWee
WeBWW
eeeBW
AN
24B8:23B8.
eeeee pro open shape seen 34 times, reply 5,1 played 32%
eeeee
eeWeB
eeeee
BeWWB
AN
51B8.
eeeee pro open shape seen 34 times, reply 2,4 played 26%
eeeee
eeWeB
eeeeB
WeBBW
AN
24B7.
eeeee pro open shape seen 34 times, reply 3,4 played 76%
eeeee
eeWeB
eeeBe
BBBWB
AN
34B9.
eeeee pro open shape seen 34 times, reply 2,4 played 29%
eeeee
eeWeB
eeBee
eeeeB
AN
24B7:43B7:35B7.
eeeee pro open shape seen 34 times, reply 4,2 played 79%
eeeee
eeWeB
eeWBB
eeWBW
AN
42B9.
eeeee pro open shape seen 34 times, reply 2,3 played 35%
eeeee
eeWeB
eBeeW
eeeeE
AN
23B8:34B7.
eeeee pro open shape seen 34 times, reply 2,3 played 38%
eeeee
eeWeB
eBWeB
eBWeE
AN
23B8.
eeeee pro open shape seen 34 times, reply 4,3 played 50%
eeeee
eeWeB
eWeee
eWBeB
AN
43B9.
eeeee pro open shape seen 34 times, reply 2,4 played 67%
eeeee
eeWeW
eeBWW
eeWBW
AN
24B9:25B8.
eeeee pro open shape seen 34 times, reply 4,3 played 85%
eeeee
eeWeW
eeWBe
eWBeB
AN
43B9.
eeeee pro open shape seen 34 times, reply 2,3 played 58%
eeeee
eeWeW
eBeee
eeBeE
AN
23B9.
eeeee pro open shape seen 34 times, reply 2,3 played 64%
eeeee
eeWeW
eBeeW
eeeeW
AN
23B9.
eeeee pro open shape seen 34 times, reply 3,2 played 58%
eeeee
eeWBe
eeeee
eWWWB
AN
32B9.
eeeee pro open shape seen 34 times, reply 3,2 played 76%
eeeee
eeWBe
eeeee
WeWWW
AN
32B9.
eeeee pro open shape seen 34 times, reply 5,4 played 26%
eeeee
eeWBe
eeeWe
eWeeB
AN
54B7:42B7.
eeeee pro open shape seen 34 times, reply 4,2 played 64%
eeeee
eeWBe
eeeWe
eWeWE
AN
42B9.
eeeee pro open shape seen 34 times, reply 3,4 played 44%
eeeee
eeWBe
eeeWB
BeeeE
AN
34B8.
eeeee pro open shape seen 34 times, reply 3,2 played 35%
eeeee
eeWBe
eeWee
eBBWW
AN
32B8.
eeeee pro open shape seen 34 times, reply 4,2 played 38%
eeeee
eeWBe
eeWee
eWeWE
AN
42B8.
eeeee pro open shape seen 34 times, reply 3,2 played 55%
eeeee
eeWBe
eeWBe
eBeWB
AN
32B9:42B7.
eeeee pro open shape seen 34 times, reply 4,2 played 26%
eeeee
eeWBe
eeWBW
BeBWE
AN
42B7:32B7:53B7.
eeeee pro open shape seen 34 times, reply 4,2 played 82%
eeeee
eeWBe
eeWWB
eBeeB
AN
42B9.
eeeee pro open shape seen 34 times, reply 4,2 played 52%
eeeee
eeWBe
eBWBe
eeWBE
AN
42B9:32B8.
eeeee pro open shape seen 34 times, reply 1,5 played 64%
eeeee
eeWBe
eBWWB
eWBBW
AN
15B9.
eeeee pro open shape seen 34 times, reply 4,4 played 41%
eeeee
eeWBe
eWeeW
eWBBE
AN
44B8:53B8.
eeeee pro open shape seen 34 times, reply 2,3 played 82%
eeeee
eeWBe
eWBWB
eeBWW
AN
23B9.
eeeee pro open shape seen 34 times, reply 3,4 played 97%
eeeee
eeWBe
BeeBW
eWWBW
AN
34B9.
eeeee pro open shape seen 34 times, reply 2,4 played 58%
eeeee
eeWBe
BeBWe
BBWeE
AN
24B9.
eeeee pro open shape seen 34 times, reply 5,5 played 38%
eeeee
eeWBe
BBBWe
BWWWE
AN
55B8:32B8.
eeeee pro open shape seen 34 times, reply 3,2 played 61%
eeeee
eeWBB
eeWBW
eWBWW
AN
32B9.
eeeee pro open shape seen 34 times, reply 3,2 played 76%
eeeee
eeWBB
eBWBW
eBBWW
AN
32B9.
eeeee pro open shape seen 34 times, reply 4,2 played 67%
eeeee
eeWBW
eBWBe
WBWBE
AN
42B9.
eeeee pro open shape seen 34 times, reply 4,2 played 94%
eeeee
eeWBW
eBWBW
WeBWE
AN
42B9.
eeeee pro open shape seen 34 times, reply 2,4 played 85%
eeeee
eeWWe
eeBBe
eWWBE
AN
24B9.
eeeee pro open shape seen 34 times, reply 5,3 played 41%
eeeee
eeWWe
eeWBe
eWBeB
AN
53B8:14B8.
eeeee pro open shape seen 34 times, reply 2,5 played 67%
eeeee
eeWWe
eBeBW
WeeBE
AN
25B9.
eeeee pro open shape seen 34 times, reply 1,5 played 47%
eeeee
eeWWe
eBWBW
eWBeB
AN
15B8:14B7.
eeeee pro open shape seen 34 times, reply 2,3 played 64%
eeeee
eeWWe
eWBee
WeBeE
AN
23B9.
eeeee pro open shape seen 34 times, reply 2,3 played 82%
eeeee
eeWWe
BeBBW
eeeeB
AN
23B9.
eeeee pro open shape seen 34 times, reply 4,5 played 38%
eeeee
eeWWe
BeWBe
eeBeE
AN
45B8:55B7.
eeeee pro open shape seen 34 times, reply 3,5 played 32%
eeeee
eeWWe
BeWBB
eeeeE
AN
35B8:53B7:12B7.
eeeee pro open shape seen 34 times, reply 3,4 played 50%
eeeee
eeWWe
BBeBe
WeeeE
AN
34B9.
eeeee pro open shape seen 34 times, reply 2,4 played 44%
eeeee
eeWWe
WeBBW
eeeeB
AN
24B8.
eeeee pro open shape seen 34 times, reply 2,5 played 64%
eeeee
eeWWe
WWBee
BeBWE
AN
25B9.
eeeee pro open shape seen 34 times, reply 2,4 played 100%
eeeee
eeWWB
eeBWB
eBWBW
AN
24B9.
eeeee pro open shape seen 34 times, reply 1,4 played 47%
eeeee
eeWWW
eBWBe
eWBBE
AN
14B8:15B8.
eeeee pro open shape seen 34 times, reply 3,5 played 61%
eeeee
eeWWW
eWBWB
eBeBE
AN
35B9:14B7.
eeeee pro open shape seen 34 times, reply 3,2 played 79%
eeeee
eBWeB
eeeee
eeWBB
AN
32B9.
eeeee pro open shape seen 34 times, reply 3,2 played 91%
eeeee
eBWeB
Beeee
eeWeW
AN
32B9.
eeeee pro open shape seen 34 times, reply 3,2 played 82%
eeeee
eBWeB
Beeee
BWeeE
AN
32B9.
eeeee pro open shape seen 34 times, reply 3,4 played 64%
eeeee
eBWeW
eeeee
eeeBE
AN
34B9.
eeeee pro open shape seen 34 times, reply 3,4 played 44%
eeeee
eBWeW
eeeee
eeBeE
AN
34B8.
eeeee pro open shape seen 34 times, reply 3,2 played 44%
eeeee
eBWeW
eeeee
eeBeB
AN
32B8:24B7.
eeeee pro open shape seen 34 times, reply 3,4 played 94%
eeeee
eBWWe
eeeBB
eBBWE
AN
34B9.
eeeee pro open shape seen 34 times, reply 2,4 played 47%
eeeee
eBWWW
eeeBe
eeeeE
AN
24B8:22B7.
eeeee pro edge shape seen 34 times, reply 2,2 played 58%
eeeee
eWeBe
eeeeB
eeWeB
EN
22B9.
eeeee pro edge shape seen 34 times, reply 3,3 played 55%
eeeee
eWeBe
eBeee
eWBBW
EN
33B9:34B7.
eeeee pro edge shape seen 34 times, reply 2,2 played 52%
eeeee
eWBee
eeeeB
eWWWB
EN
22B9:32B7.
eeeee pro edge shape seen 34 times, reply 4,4 played 50%
eeeee
eWBee
eBWeB
eWBBE
EN
44B9:14B9.
eeeee pro edge shape seen 34 times, reply 2,2 played 100%
eeeee
eWBee
eBWBB
eWWWW
EN
22B9.
eeeee pro edge shape seen 34 times, reply 3,1 played 47%
eeeee
eWBee
eWeBe
eeeBW
EN
31B8:22B8.
eeeee pro edge shape seen 34 times, reply 3,1 played 50%
eeeee
eWBee
eWBeB
eeWeB
EN
31B9:32B7.
eeeee pro edge shape seen 34 times, reply 2,2 played 85%
eeeee
eWBBB
eeWeW
eeeWE
EN
22B9.
eeeee pro edge shape seen 34 times, reply 3,2 played 85%
eeeee
eWBWe
eeWBW
eeeBE
EN
32B9.
eeeee pro edge shape seen 34 times, reply 3,5 played 79%
eeeee
eWBWW
eBWee
eeeeE
EN
35B9.
eeeee pro open shape seen 34 times, reply 4,3 played 32%
eeeee
eWWeW
eBWBe
eeBeE
AN
43B8:25B7.
eeeee pro edge shape seen 34 times, reply 4,5 played 97%
eeeee
eWWBB
eBBWW
eWWeE
EN
45B9.
eeeee pro open shape seen 34 times, reply 1,5 played 94%
eeeee
eWWWe
eBBWe
eWWBW
AN
15B9.
eeeee pro open shape seen 34 times, reply 1,2 played 26%
eeeee
BeWeW
eBeee
BeeeE
AN
12B7:34B7.
eeeee pro open shape seen 34 times, reply 3,4 played 50%
eeeee
BeWeW
Beeee
eeeeB
AN
34B9.
eeeee pro open shape seen 34 times, reply 3,5 played 29%
eeeee
BeWeW
Beeee
BeeeE
AN
35B7:22B7.
eeeee pro open shape seen 34 times, reply 3,5 played 85%
eeeee
WeWWW
eBWBB
eeeeE
AN
35B9.
eeeee pro open shape seen 34 times, reply 4,2 played 97%
eeeeB
eeWBW
eeWWB
eBeeE
AN
42B9.
eeeee pro open shape seen 34 times, reply 4,2 played 97%
eeeeB
eeWBW
eeWWB
eBBBW
AN
42B9.
eeeee pro open shape seen 34 times, reply 4,2 played 97%
eeeeB
eeWBW
eBeWB
eeeeE
AN
42B9.
eeeee pro open shape seen 34 times, reply 2,2 played 32%
eeeeB
eBWee
eWeeB
eeeeE
AN
22B8:34B7:13B7.
eeeee pro edge shape seen 34 times, reply 3,3 played 85%
eeeeB
eWeWB
eeBBW
eeeeW
EN
33B9.
eeeee pro open shape seen 34 times, reply 3,4 played 26%
eeeeB
eWWee
BBeee
eeeeE
AN
34B7:13B7.
eeeee pro open shape seen 34 times, reply 3,4 played 67%
eeeeW
eeWee
eBeBe
eeBWW
AN
34B9:23B7.
eeeee pro open shape seen 34 times, reply 2,3 played 73%
eeeeW
eeWee
eBWBe
eeBWW
AN
23B9.
eeeee pro open shape seen 34 times, reply 4,4 played 76%
eeeeW
eeWee
eWBeB
eeWBE
AN
44B9:43B7.
eeeee pro open shape seen 34 times, reply 3,4 played 64%
eeeeW
eeWeW
eBeBe
eeeeE
AN
34B9.
eeeee pro open shape seen 34 times, reply 3,2 played 58%
eeeeW
eBWee
eeeee
eWeeE
AN
32B9.
eeeee pro open shape seen 34 times, reply 4,2 played 64%
eeeeW
eBWBW
eeWWB
eWeeB
AN
42B9.
eeeee pro open shape seen 34 times, reply 3,2 played 61%
eeeeW
BBWee
eWeee
eeeeE
AN
32B9:14B7.
eeeee pro open shape seen 34 times, reply 2,3 played 41%
eeeeW
WeWee
eeBeB
eeeeE
AN
23B8:43B8.
eeeee pro open shape seen 34 times, reply 4,3 played 47%
eeeBe
eeWee
eeeee
BeWeB
AN
43B8:32B7.
eeeee pro open shape seen 34 times, reply 2,4 played 52%
eeeBe
eeWee
eeBWe
WeWBE
AN
24B9:25B8.
eeeee pro open shape seen 34 times, reply 2,5 played 23%
eeeBe
eeWee
eBWWe
eeBBW
AN
25B7.
eeeee pro open shape seen 34 times, reply 4,3 played 94%
eeeBe
eeWee
eWeee
eeWeB
AN
43B9.
eeeee pro open shape seen 34 times, reply 4,3 played 50%
eeeBe
eeWee
BeeBe
WWeeE
AN
43B9.
eeeee pro open shape seen 34 times, reply 4,3 played 76%
eeeBe
eeWeB
WeeBW
eeeeW
AN
43B9.
eeeee pro open shape seen 34 times, reply 5,4 played 44%
eeeBe
eeWWB
eeeee
WeeeW
AN
54B8:32B8.
eeeee pro edge shape seen 34 times, reply 3,4 played 29%
eeeBe
eWeee
eeeee
eeeBE
EN
34B7.
eeeee pro edge shape seen 34 times, reply 1,5 played 82%
eeeBe
eWeeB
eeWee
eWBBE
EN
15B9.
eeeee pro open shape seen 34 times, reply 3,2 played 44%
eeeBe
BeWWB
eeWBe
eeeeE
AN
32B8:54B8.
eeeee pro open shape seen 34 times, reply 3,2 played 52%
eeeBB
eBWWe
eeeWe
eeeeE
AN
32B9:22B8.
eeeee pro open shape seen 34 times, reply 5,3 played 32%
eeeWe
eeWee
eWBWe
eeBeE
AN
53B8:25B7.
eeeee pro open shape seen 34 times, reply 2,2 played 50%
eeeWe
eBWee
eBWeB
eBWeE
AN
22B9:21B8.
eeeee pro edge shape seen 34 times, reply 2,4 played 47%
eeeWe
eWeeW
eeBee
eeeeE
EN
24B8:33B8.
eeeee pro edge shape seen 34 times, reply 3,2 played 94%
eeeWe
eWBBe
eeWBe
eWeWE
EN
32B9.
eeeee pro edge shape seen 34 times, reply 2,4 played 73%
eeeWe
eWWBB
eeBee
eeeeE
EN
24B9.
eeeee pro open shape seen 34 times, reply 3,4 played 79%
eeeWW
eBWBW
eeeeB
eeeBE
AN
34B9.
eeeee pro open shape seen 34 times, reply 2,3 played 47%
eeBee
eeWWe
eeeee
BBBWE
AN
23B8:22B7.
eeeee pro open shape seen 34 times, reply 2,2 played 91%
eeBee
eBWeB
eWWee
eeeWE
AN
22B9.
eeeee pro open shape seen 34 times, reply 2,2 played 50%
eeBee
eWWeW
eeeee
eBeeE
AN
22B9:42B8.
eeeee pro edge shape seen 34 times, reply 5,2 played 26%
eeBee
eWWBe
eWBee
eWeBE
EN
52B7:42B7.
eeeee pro open shape seen 34 times, reply 4,3 played 100%
eeBeB
eWWee
eWBee
eWeBE
AN
43B9.
eeeee pro edge shape seen 34 times, reply 2,2 played 100%
eeBBe
eWeee
eeWWW
eeeBE
EN
22B9.
eeeee pro open shape seen 34 times, reply 4,3 played 67%
eeBWe
eWWee
eeeBe
eeWeE
AN
43B9.
eeeee pro open shape seen 34 times, reply 4,4 played 100%
eeBWe
eWWBW
eeeeB
eeBeE
AN
44B9.
eeeee pro open shape seen 34 times, reply 2,3 played 100%
eeBWe
WeWWB
eBBWB
WeWBE
AN
23B9.
eeeee pro edge shape seen 34 times, reply 4,2 played 91%
eeWee
eWBee
eWBee
eWeBE
EN
42B9.
eeeee pro edge shape seen 34 times, reply 2,4 played 55%
eeWee
eWBBe
eeeee
eeWBE
EN
24B9:42B8.
eeeee pro edge shape seen 34 times, reply 2,2 played 64%
eeWee
eWBBe
eeWWB
eeWBE
EN
22B9:42B7.
eeeee pro edge shape seen 34 times, reply 2,2 played 38%
eeWeB
eWBee
eeeee
eeeeB
EN
22B8:34B7.
eeeee pro edge shape seen 34 times, reply 2,2 played 85%
eeWBB
eWBBW
eeWWe
eeeeE
EN
22B9.
eeeee pro edge shape seen 34 times, reply 2,4 played 91%
eeWWe
eWBWe
eeBee
eeBWW
EN
24B9.
eeeee pro edge shape seen 34 times, reply 2,4 played 100%
eeWWe
eWBWW
eeBWB
eeeBE
EN
24B9.
eeeee pro open shape seen 34 times, reply 2,3 played 85%
eBeeB
eeWee
eBWeW
eeeeE
AN
23B9.
eeeee pro open shape seen 34 times, reply 3,2 played 79%
eBeBe
eeWee
eWeWe
eeeeE
AN
32B9.
eeeee pro open shape seen 34 times, reply 3,2 played 70%
eBeBe
eeWWe
eeeee
BBeWE
AN
32B9.
eeeee pro edge shape seen 34 times, reply 4,4 played 55%
eBBee
eWWBe
eeWee
eeeWE
EN
44B9.
eeeee pro corner shape seen 34 times, reply 2,5 played 76%
eWeee
eBWWe
eeBee
eeeeE
CN
25B9.
eeeee pro corner shape seen 34 times, reply 2,4 played 97%
eWeeW
eBWWW
eeBBW
eeeeB
CN
24B9.
eeeee pro corner shape seen 34 times, reply 1,4 played 100%
eWeWe
eeWee
eWBBe
eBeeE
CN
14B9.
eeeee pro open shape seen 34 times, reply 4,4 played 82%
eWeWe
eeWeW
eWBeB
eBeeE
AN
44B9.
eeeee pro edge shape seen 34 times, reply 4,4 played 55%
eWBee
eWWBe
eeBee
eeWeB
EN
44B9:24B8.
eeeee pro corner shape seen 34 times, reply 1,4 played 94%
Weeee
BWWWW
eBWBB
eeBeE
CN
14B9.
eeeeB pro edge shape seen 34 times, reply 2,2 played 91%
eeWeB
eWBBe
eeWBe
eeWBE
EN
22B9.
eeeeW pro open shape seen 34 times, reply 1,5 played 32%
eBWee
BWWee
eBWWe
eeBeE
AN
15B8:12B8:14B7.
eeeWe pro edge shape seen 34 times, reply 4,4 played 94%
eeeee
eWeee
eBWee
eWBBE
EN
44B9.
eeeWe pro edge shape seen 34 times, reply 3,2 played 94%
eeeee
eWBWe
eWWBB
eeBWW
EN
32B9.
eeBee pro edge shape seen 34 times, reply 3,2 played 100%
eeeee
eWBWe
eeWBB
eeWWB
EN
32B9.
eeBee pro edge shape seen 34 times, reply 3,2 played 88%
eeeee
eWWBe
eBWBe
WWBeE
EN
32B9.
eeWee pro edge shape seen 34 times, reply 4,4 played 55%
eeeee
eWeee
eBWee
eWBBE
EN
44B9:15B8.
eeWee pro edge shape seen 34 times, reply 2,4 played 94%
eeWBe
eWBee
eeBee
eWeWE
EN
24B9.
eeeee pro open shape seen 33 times, reply 1,3 played 42%
eeeee
eeWee
eeeee
BeBeB
AN
13B8:23B7.
eeeee pro open shape seen 33 times, reply 4,3 played 57%
eeeee
eeWee
eeeBW
BWWWB
AN
43B9.
eeeee pro open shape seen 33 times, reply 2,3 played 42%
eeeee
eeWee
eeeWe
eBBBW
AN
23B8.
eeeee pro open shape seen 33 times, reply 5,3 played 30%
eeeee
eeWee
eeeWB
eeWBB
AN
53B8.
eeeee pro open shape seen 33 times, reply 2,4 played 48%
eeeee
eeWee
eeBee
BeeeB
AN
24B8:23B8.
eeeee pro open shape seen 33 times, reply 2,4 played 63%
eeeee
eeWee
eeBWe
eWeWE
AN
24B9.
eeeee pro open shape seen 33 times, reply 1,3 played 27%
eeeee
eeWee
eeWBB
BBBWB
AN
13B7:52B7:42B7.
eeeee pro open shape seen 33 times, reply 4,3 played 33%
eeeee
eeWee
eBeBe
eBBWE
AN
43B8:34B8.
eeeee pro open shape seen 33 times, reply 3,4 played 87%
eeeee
eeWee
eBeBB
eeeWE
AN
34B9.
eeeee pro open shape seen 33 times, reply 2,3 played 81%
eeeee
eeWee
eBeWe
eeeWE
AN
23B9.
eeeee pro open shape seen 33 times, reply 2,3 played 69%
eeeee
eeWee
eBeWe
eeBBE
AN
23B9.
eeeee pro open shape seen 33 times, reply 2,3 played 63%
eeeee
eeWee
eBBWe
eeeWE
AN
23B9.
eeeee pro open shape seen 33 times, reply 1,4 played 66%
eeeee
eeWee
eBWeW
eWBeB
AN
14B9.
eeeee pro open shape seen 33 times, reply 2,3 played 93%
eeeee
eeWee
eWBWW
BeBBB
AN
23B9.
eeeee pro open shape seen 33 times, reply 2,2 played 27%
eeeee
eeWee
BeeeW
eWeeE
AN
22B7.
eeeee pro open shape seen 33 times, reply 2,4 played 60%
eeeee
eeWee
WeBWW
eeWBB
AN
24B9:25B8.
eeeee pro open shape seen 33 times, reply 4,3 played 30%
eeeee
eeWeB
eeeee
eBBeE
AN
43B8.
eeeee pro open shape seen 33 times, reply 2,3 played 27%
eeeee
eeWeB
eeeeB
BeBBW
AN
23B7.
eeeee pro open shape seen 33 times, reply 4,3 played 45%
eeeee
eeWeB
eeBWe
eeeBW
AN
43B8:24B8.
eeeee pro open shape seen 33 times, reply 5,5 played 24%
eeeee
eeWeB
Weeee
eeeWE
AN
55B7.
eeeee pro open shape seen 33 times, reply 5,5 played 42%
eeeee
eeWeB
Weeee
WeeWE
AN
55B8.
eeeee pro open shape seen 33 times, reply 4,3 played 69%
eeeee
eeWeB
WWBee
WBBeE
AN
43B9.
eeeee pro open shape seen 33 times, reply 2,4 played 24%
eeeee
eeWeW
eeeeB
BeeeB
AN
24B7.
eeeee pro open shape seen 33 times, reply 4,3 played 54%
eeeee
eeWeW
eeeBB
WeeeE
AN
43B9.
eeeee pro open shape seen 33 times, reply 2,4 played 72%
eeeee
eeWeW
eeBee
eWBeW
AN
24B9:23B7.
eeeee pro open shape seen 33 times, reply 4,3 played 57%
eeeee
eeWeW
eeWBe
eeeBE
AN
43B9:35B8.
eeeee pro open shape seen 33 times, reply 2,3 played 45%
eeeee
eeWeW
eBeee
BeeeW
AN
23B8.
eeeee pro open shape seen 33 times, reply 2,3 played 36%
eeeee
eeWeW
eWBWe
eWBBE
AN
23B8:54B8.
eeeee pro open shape seen 33 times, reply 5,4 played 69%
eeeee
eeWBe
eeeWe
WWWBW
AN
54B9:53B7.
eeeee pro open shape seen 33 times, reply 4,2 played 54%
eeeee
eeWBe
eeeWB
WWeWB
AN
42B9:32B8.
eeeee pro open shape seen 33 times, reply 4,2 played 42%
eeeee
eeWBe
eeBWe
WeeWE
AN
42B8:24B8.
eeeee pro open shape seen 33 times, reply 4,2 played 33%
eeeee
eeWBe
eeBWB
WeeWW
AN
42B8:24B8.
eeeee pro open shape seen 33 times, reply 4,2 played 27%
eeeee
eeWBe
eeWee
eBWWE
AN
42B7.
eeeee pro open shape seen 33 times, reply 4,2 played 69%
eeeee
eeWBe
eeWee
BeWeE
AN
42B9.
eeeee pro open shape seen 33 times, reply 4,2 played 48%
eeeee
eeWBe
eeWee
BBWeB
AN
42B8:32B7.
eeeee pro open shape seen 33 times, reply 4,2 played 57%
eeeee
eeWBe
eeWBe
BeWeW
AN
42B9.
eeeee pro open shape seen 33 times, reply 3,2 played 51%
eeeee
eeWBe
eeWBe
WeeWW
AN
32B9:41B7.
eeeee pro open shape seen 33 times, reply 3,2 played 42%
eeeee
eeWBe
eeWBe
WeBWE
AN
32B8:42B7.
eeeee pro open shape seen 33 times, reply 4,2 played 66%
eeeee
eeWBe
eeWBB
eeBWW
AN
42B9:32B8.
eeeee pro open shape seen 33 times, reply 4,2 played 36%
eeeee
eeWBe
eeWWe
eBBWE
AN
42B8:31B7.
eeeee pro open shape seen 33 times, reply 3,4 played 57%
eeeee
eeWBe
eBeee
WBWWE
AN
34B9.
eeeee pro open shape seen 33 times, reply 3,2 played 60%
eeeee
eeWBe
eBeee
WWWeB
AN
32B9.
eeeee pro open shape seen 33 times, reply 3,4 played 72%
eeeee
eeWBe
eBeWB
eeWeW
AN
34B9.
eeeee pro open shape seen 33 times, reply 4,2 played 33%
eeeee
eeWBe
eWeee
BWBeE
AN
42B8:34B7.
eeeee pro open shape seen 33 times, reply 3,4 played 30%
eeeee
eeWBe
Beeee
BWeeW
AN
34B8.
eeeee pro open shape seen 33 times, reply 4,2 played 48%
eeeee
eeWBe
BeeWB
eBeWE
AN
42B8.
eeeee pro open shape seen 33 times, reply 4,2 played 42%
eeeee
eeWBe
BeWee
BeeeB
AN
42B8:32B8.
eeeee pro open shape seen 33 times, reply 3,2 played 42%
eeeee
eeWBe
BBeee
WBeWE
AN
32B8:44B7.
eeeee pro open shape seen 33 times, reply 4,2 played 54%
eeeee
eeWBe
Weeee
WeWeB
AN
42B9:44B7.
eeeee pro open shape seen 33 times, reply 4,2 played 51%
eeeee
eeWBe
WeWBe
BeWBE
AN
42B9:32B7.
eeeee pro open shape seen 33 times, reply 3,2 played 45%
eeeee
eeWBe
WWeee
BBBeE
AN
32B8:42B8.
eeeee pro open shape seen 33 times, reply 3,2 played 63%
eeeee
eeWBB
eeBWB
eWWWW
AN
32B9.
eeeee pro open shape seen 33 times, reply 3,2 played 51%
eeeee
eeWBB
eeWWB
BeeeW
AN
32B9:41B7.
eeeee pro open shape seen 33 times, reply 3,4 played 90%
eeeee
eeWBB
eBeWB
eeWeW
AN
34B9.
eeeee pro open shape seen 33 times, reply 3,5 played 33%
eeeee
eeWBB
eWeWe
eeeeB
AN
35B8:45B8.
eeeee pro open shape seen 33 times, reply 2,5 played 48%
eeeee
eeWBB
eWBWe
eeBWE
AN
25B8:23B8.
eeeee pro open shape seen 33 times, reply 3,2 played 66%
eeeee
eeWBB
WeeWB
eeeWB
AN
32B9.
eeeee pro open shape seen 33 times, reply 2,3 played 51%
eeeee
eeWBB
WeBWB
eeeWW
AN
23B9:32B8.
eeeee pro open shape seen 33 times, reply 4,2 played 81%
eeeee
eeWBW
eBeWB
eeWeW
AN
42B9.
eeeee pro open shape seen 33 times, reply 3,4 played 36%
eeeee
eeWWe
eeeBe
BeeeB
AN
34B8:24B7.
eeeee pro open shape seen 33 times, reply 2,4 played 100%
eeeee
eeWWe
eeBWe
BBWBE
AN
24B9.
eeeee pro open shape seen 33 times, reply 5,3 played 72%
eeeee
eeWWe
eeWBW
eWBBE
AN
53B9.
eeeee pro open shape seen 33 times, reply 2,5 played 57%
eeeee
eeWWe
eWBee
WeeBE
AN
25B9.
eeeee pro open shape seen 33 times, reply 2,3 played 78%
eeeee
eeWWe
eWBWB
eWBBW
AN
23B9.
eeeee pro open shape seen 33 times, reply 2,3 played 33%
eeeee
eeWWe
WeBee
WeeeE
AN
23B8:44B7.
eeeee pro open shape seen 33 times, reply 5,4 played 42%
eeeee
eeWWe
WWBee
BWBeE
AN
54B8.
eeeee pro open shape seen 33 times, reply 5,4 played 66%
eeeee
eeWWB
eeWBe
WeeeE
AN
54B9:55B7.
eeeee pro open shape seen 33 times, reply 2,4 played 42%
eeeee
eeWWW
BeBeB
eeeeB
AN
24B8:23B7.
eeeee pro open shape seen 33 times, reply 2,4 played 63%
eeeee
eeWWW
WeBBW
eeeeB
AN
24B9:15B7.
eeeee pro open shape seen 33 times, reply 3,2 played 48%
eeeee
eBWeB
eBWee
eWeeE
AN
32B8.
eeeee pro open shape seen 33 times, reply 2,2 played 36%
eeeee
eBWeB
eWeee
eeeBE
AN
22B8:34B8.
eeeee pro open shape seen 33 times, reply 3,2 played 90%
eeeee
eBWeB
Beeee
eeWeE
AN
32B9.
eeeee pro open shape seen 33 times, reply 2,4 played 54%
eeeee
eBWeW
eeeee
eeWeW
AN
24B9.
eeeee pro open shape seen 33 times, reply 2,4 played 57%
eeeee
eBWeW
eeeWB
eeeeE
AN
24B9.
eeeee pro open shape seen 33 times, reply 3,5 played 48%
eeeee
eBWeW
eBWee
eeeeB
AN
35B8:22B7.
eeeee pro open shape seen 33 times, reply 2,2 played 33%
eeeee
eBWeW
eWeeW
eeeeW
AN
22B8:14B7:13B7.
eeeee pro open shape seen 33 times, reply 3,4 played 42%
eeeee
eBWeW
Beeee
eeeeE
AN
34B8:22B8.
eeeee pro open shape seen 33 times, reply 3,2 played 90%
eeeee
eBWBe
eeWee
eeeeB
AN
32B9.
eeeee pro open shape seen 33 times, reply 3,2 played 96%
eeeee
eBWBe
eeWeB
eeeWB
AN
32B9.
eeeee pro open shape seen 33 times, reply 3,2 played 66%
eeeee
eBWBe
eeWBW
eWeWB
AN
32B9.
eeeee pro open shape seen 33 times, reply 3,2 played 100%
eeeee
eBWBB
eBWWe
BWeeE
AN
32B9.
eeeee pro edge shape seen 33 times, reply 1,5 played 84%
eeeee
eWeee
eBWeW
eWBWE
EN
15B9.
eeeee pro edge shape seen 33 times, reply 2,5 played 81%
eeeee
eWeee
eBWWe
eeBWW
EN
25B9.
eeeee pro edge shape seen 33 times, reply 2,4 played 63%
eeeee
eWeBe
eeeBe
eeBWE
EN
24B9.
eeeee pro edge shape seen 33 times, reply 2,4 played 90%
eeeee
eWeBe
eeBee
eWeeE
EN
24B9.
eeeee pro edge shape seen 33 times, reply 2,2 played 100%
eeeee
eWBBB
eeWWe
eeeeW
EN
22B9.
eeeee pro edge shape seen 33 times, reply 2,2 played 90%
eeeee
eWBBB
eBWWW
eWeWB
EN
22B9.
eeeee pro edge shape seen 33 times, reply 5,5 played 60%
eeeee
eWBBB
eBWWW
eWBeE
EN
55B9.
eeeee pro edge shape seen 33 times, reply 5,4 played 57%
eeeee
eWBBW
eeWWe
eeeeE
EN
54B9:22B8.
eeeee pro edge shape seen 33 times, reply 3,2 played 42%
eeeee
eWBWe
eBWWB
eeBBE
EN
32B8:25B7.
eeeee pro edge shape seen 33 times, reply 5,5 played 57%
eeeee
eWBWe
eWWBW
eeBBE
EN
55B9:32B8.
eeeee pro open shape seen 33 times, reply 4,5 played 48%
eeeee
eWWeB
eeBeB
eeeeW
AN
45B8:44B8.
eeeee pro edge shape seen 33 times, reply 3,4 played 54%
eeeee
eWWeB
eBeee
eeeBE
EN
34B9.
eeeee pro edge shape seen 33 times, reply 4,2 played 33%
eeeee
eWWBe
eeBWe
eeBeE
EN
42B8:45B7.
eeeee pro open shape seen 33 times, reply 4,4 played 30%
eeeee
eWWWe
eeBee
eeBWW
AN
44B8.
eeeee pro edge shape seen 33 times, reply 1,4 played 36%
eeeee
eWWWW
eBWBW
eeBBB
EN
14B8:25B8.
eeeee pro open shape seen 33 times, reply 3,2 played 24%
eeeee
BeWeB
eeeee
eeWeB
AN
32B7.
eeeee pro open shape seen 33 times, reply 3,4 played 51%
eeeee
BeWeW
BeeeB
eeeeE
AN
34B9.
eeeee pro open shape seen 33 times, reply 3,2 played 96%
eeeee
BeWBB
eeeWe
eWeeW
AN
32B9.
eeeee pro open shape seen 33 times, reply 5,2 played 42%
eeeee
BeWWB
eWeBe
eeeeE
AN
52B8.
eeeee pro open shape seen 33 times, reply 3,4 played 63%
eeeee
BeWWW
BeeBB
eeeeE
AN
34B9.
eeeee pro edge shape seen 33 times, reply 1,5 played 100%
eeeee
Weeee
BWWWW
eBWBB
EN
15B9.
eeeee pro open shape seen 33 times, reply 2,4 played 57%
eeeee
WeWeW
eeeee
eeeBE
AN
24B9.
eeeee pro open shape seen 33 times, reply 4,2 played 69%
eeeee
WeWBW
eeeWB
eeeeW
AN
42B9:52B7.
eeeee pro open shape seen 33 times, reply 4,4 played 30%
eeeeB
eeWee
Beeee
eeWeB
AN
44B8:12B8.
eeeee pro open shape seen 33 times, reply 3,2 played 69%
eeeeB
eeWBe
eeWBW
eWeWB
AN
32B9:41B7.
eeeee pro open shape seen 33 times, reply 3,4 played 72%
eeeeB
eeWWW
BeeBB
eeeeE
AN
34B9.
eeeee pro open shape seen 33 times, reply 3,2 played 69%
eeeeB
eBWee
eeeeB
eeWeE
AN
32B9.
eeeee pro open shape seen 33 times, reply 4,3 played 36%
eeeeB
eBWeW
eeeee
eeeeW
AN
43B8:32B8.
eeeee pro open shape seen 33 times, reply 2,2 played 100%
eeeeB
WBWee
BWeee
BWeeE
AN
22B9.
eeeee pro open shape seen 33 times, reply 2,3 played 66%
eeeeW
eeWee
eeBeW
BeeeE
AN
23B9.
eeeee pro open shape seen 33 times, reply 2,3 played 57%
eeeeW
eeWee
eeBWe
WeBWE
AN
23B9:24B7.
eeeee pro open shape seen 33 times, reply 4,3 played 36%
eeeeW
eeWee
eWBee
eWBeE
AN
43B8.
eeeee pro open shape seen 33 times, reply 2,4 played 90%
eeeeW
eBWWe
eeWBB
eeeeE
AN
24B9.
eeeee pro open shape seen 33 times, reply 4,3 played 72%
eeeBe
eeWee
eeeBe
WWWBE
AN
43B9.
eeeee pro open shape seen 33 times, reply 2,3 played 54%
eeeBe
eeWWe
eWBBW
eeBWB
AN
23B9:25B8.
eeeee pro open shape seen 33 times, reply 3,2 played 36%
eeeBe
eeWWB
eeeBW
WeeeE
AN
32B8.
eeeee pro open shape seen 33 times, reply 3,2 played 96%
eeeBe
eBWeB
eeWee
eeeeW
AN
32B9.
eeeee pro open shape seen 33 times, reply 3,2 played 100%
eeeBe
eBWeB
eBWeW
eeeeE
AN
32B9.
eeeee pro open shape seen 33 times, reply 3,2 played 57%
eeeBe
eBWBW
eeWWW
eeeeE
AN
32B9:21B7.
eeeee pro open shape seen 33 times, reply 3,2 played 100%
eeeBe
eBWWB
eWeee
eeeeE
AN
32B9.
eeeee pro edge shape seen 33 times, reply 2,5 played 72%
eeeBe
eWeee
eeWeW
eeBeE
EN
25B9.
eeeee pro edge shape seen 33 times, reply 5,3 played 81%
eeeBe
eWBWe
eeWBB
eeWWE
EN
53B9.
eeeee pro edge shape seen 33 times, reply 4,4 played 81%
eeeBe
eWBWB
eeWee
eeeWE
EN
44B9.
eeeee pro open shape seen 33 times, reply 3,2 played 69%
eeeBe
BeWee
BeeWe
eeeeE
AN
32B9.
eeeee pro open shape seen 33 times, reply 4,3 played 84%
eeeBe
WeWee
eeBeW
eeeeE
AN
43B9.
eeeee pro open shape seen 33 times, reply 4,3 played 87%
eeeBe
WeWeB
eeeBW
eeeeW
AN
43B9.
eeeee pro open shape seen 33 times, reply 5,4 played 69%
eeeBe
WeWWB
eeWBe
eeeeE
AN
54B9.
eeeee pro open shape seen 33 times, reply 3,2 played 33%
eeeBB
eeWBW
eWeWW
eeeeE
AN
32B8:21B7.
eeeee pro open shape seen 33 times, reply 3,2 played 72%
eeeBB
eBWeW
BWeWe
eeeeE
AN
32B9.
eeeee pro open shape seen 33 times, reply 5,1 played 45%
eeeBW
eeWWB
eWWBe
eWBBE
AN
51B8:41B8.
eeeee pro open shape seen 33 times, reply 4,1 played 66%
eeeBW
eWWWB
eeWBB
eeeeE
AN
41B9.
eeeee pro open shape seen 33 times, reply 2,3 played 48%
eeeWe
eeWee
BeBWe
eeeeE
AN
23B8.
eeeee pro open shape seen 33 times, reply 3,4 played 96%
eeeWe
eeWee
BBeBe
WWBeE
AN
34B9.
eeeee pro open shape seen 33 times, reply 4,4 played 30%
eeeWe
eeWBe
eeeee
WeeWE
AN
44B8.
eeeee pro edge shape seen 33 times, reply 2,4 played 87%
eeeWe
eWeee
eeBBe
eBWWE
EN
24B9.
eeeee pro edge shape seen 33 times, reply 4,4 played 81%
eeeWW
eWWBB
eeBee
eeeWE
EN
44B9.
eeeee pro open shape seen 33 times, reply 2,2 played 66%
eeBee
eBWeB
eBWee
eWWeE
AN
22B9:42B7.
eeeee pro edge shape seen 33 times, reply 5,1 played 36%
eeBee
eWeWe
eeWee
eeBBE
EN
51B8.
eeeee pro edge shape seen 33 times, reply 2,2 played 100%
eeBBe
eWBWB
eeWWW
eeeeE
EN
22B9.
eeeee pro edge shape seen 33 times, reply 2,2 played 84%
eeBBe
eWWWW
eeeee
eeBeE
EN
22B9.
eeeee pro open shape seen 33 times, reply 4,4 played 33%
eeBWe
eWWBe
Beeee
eeBeE
AN
44B8:41B7:22B7.
eeeee pro open shape seen 33 times, reply 4,4 played 90%
eeBWe
WWWBW
BBBeW
eeeeE
AN
44B9.
eeeee pro edge shape seen 33 times, reply 2,2 played 45%
eeBWW
eWWBB
eeBee
eeeWE
EN
22B8.
eeeee pro edge shape seen 33 times, reply 2,4 played 96%
eeWee
eWBee
eeeeB
eeBeB
EN
24B9.
eeeee pro edge shape seen 33 times, reply 4,2 played 33%
eeWee
eWBee
eeeBe
eeWBE
EN
42B8:34B8:24B8.
eeeee pro edge shape seen 33 times, reply 4,2 played 66%
eeWee
eWBBe
eeeee
eeWWW
EN
42B9:24B8.
eeeee pro open shape seen 33 times, reply 4,3 played 84%
eeWBe
WeWee
WBeBe
BBeeE
AN
43B9.
eeeee pro edge shape seen 33 times, reply 2,4 played 75%
eeWWe
eWBBe
eeeee
eeeWE
EN
24B9.
eeeee pro edge shape seen 33 times, reply 2,4 played 93%
eeWWW
eWBWB
eeBBW
eeBWW
EN
24B9.
eeeee pro open shape seen 33 times, reply 2,3 played 72%
eBeBe
eeWee
eBeWe
WBeeE
AN
23B9.
eeeee pro edge shape seen 33 times, reply 3,1 played 48%
eBWeW
eWeee
eeeee
eeWeE
EN
31B8:21B8.
eeeee pro corner shape seen 33 times, reply 2,4 played 48%
eWeee
eBeWe
eeeeW
eeBeW
CN
24B8:33B8.
eeeee pro corner shape seen 33 times, reply 1,2 played 100%
eWeee
eBWWe
eeBWe
eBeBW
CN
12B9.
eeeee pro edge shape seen 33 times, reply 1,4 played 51%
eWeee
WBWWe
eeBBB
eBeeE
EN
14B9:24B8.
eeeee pro corner shape seen 33 times, reply 1,2 played 60%
eWBee
eBWBe
BWWBe
eWWBE
CN
12B9:21B7.
eeeeB pro open shape seen 33 times, reply 2,4 played 30%
eeeee
eeWeW
Beeee
eeeBE
AN
24B8.
eeeeB pro open shape seen 33 times, reply 2,2 played 66%
eeeee
eBWee
eBWee
BWeeE
AN
22B9.
eeeeW pro open shape seen 33 times, reply 2,5 played 63%
eeeee
eeWee
eeWBe
WeBeE
AN
25B9.
eeeBe pro edge shape seen 33 times, reply 2,1 played 30%
eeeee
eWeBe
eeeeB
eeWeE
EN
21B8:22B7.
eeeBe pro edge shape seen 33 times, reply 3,2 played 69%
eeeee
eWBWB
eeWBB
eeWeE
EN
32B9:42B8.
eeeBe pro edge shape seen 33 times, reply 2,2 played 90%
eeeBe
eWBWe
eeeWe
eeWeE
EN
22B9.
eeBee pro edge shape seen 33 times, reply 3,3 played 48%
eeeee
eWeee
eeeBe
eeWBE
EN
33B8.
eeWee pro edge shape seen 33 times, reply 2,4 played 63%
eeeee
eWBee
eeeee
eeWWE
EN
24B9.
eeWBe pro edge shape seen 33 times, reply 2,2 played 96%
eeWBe
eWBBe
eeWBe
eeWBE
EN
22B9.
eeWBe pro edge shape seen 33 times, reply 2,4 played 63%
eeWBe
eWBBe
eeWBe
eeWBB
EN
24B9:22B7.
eeeee pro open shape seen 32 times, reply 4,3 played 53%
eeeee
eeWee
eeeeB
eBBBW
AN
43B9.
eeeee pro open shape seen 32 times, reply 2,3 played 34%
eeeee
eeWee
eeeeB
WBBeE
AN
23B8.
eeeee pro open shape seen 32 times, reply 4,4 played 53%
eeeee
eeWee
eeeeW
eeWBB
AN
44B9:34B8.
eeeee pro open shape seen 32 times, reply 2,3 played 56%
eeeee
eeWee
eeeWe
eBeBE
AN
23B9.
eeeee pro open shape seen 32 times, reply 2,3 played 40%
eeeee
eeWee
eeBWe
BeBWB
AN
23B8:43B7.
eeeee pro open shape seen 32 times, reply 2,3 played 81%
eeeee
eeWee
eeBWB
eeBeW
AN
23B9.
eeeee pro open shape seen 32 times, reply 2,3 played 93%
eeeee
eeWee
eeBWW
eBeeE
AN
23B9.
eeeee pro open shape seen 32 times, reply 4,3 played 53%
eeeee
eeWee
eeWBe
eBBeE
AN
43B9.
eeeee pro open shape seen 32 times, reply 4,3 played 40%
eeeee
eeWee
eeWBe
WeBWW
AN
43B8:54B7.
eeeee pro open shape seen 32 times, reply 5,2 played 37%
eeeee
eeWee
eeWBB
BeBWB
AN
52B8.
eeeee pro open shape seen 32 times, reply 2,3 played 56%
eeeee
eeWee
eBeWe
eeBWE
AN
23B9.
eeeee pro open shape seen 32 times, reply 2,3 played 59%
eeeee
eeWee
eBWeW
eeeeW
AN
23B9.
eeeee pro open shape seen 32 times, reply 1,5 played 53%
eeeee
eeWee
eBWBe
eWBWB
AN
15B9.
eeeee pro open shape seen 32 times, reply 3,4 played 34%
eeeee
eeWee
eWeBB
eeWWB
AN
34B8:52B7.
eeeee pro open shape seen 32 times, reply 4,3 played 100%
eeeee
eeWee
eWeWB
eWWBW
AN
43B9.
eeeee pro open shape seen 32 times, reply 4,3 played 31%
eeeee
eeWee
eWBeW
eeBWE
AN
43B8:25B7.
eeeee pro open shape seen 32 times, reply 4,3 played 65%
eeeee
eeWeB
eeBWB
WWBBW
AN
43B9:24B8.
eeeee pro open shape seen 32 times, reply 4,2 played 56%
eeeee
eeWeB
eeWee
eeeeB
AN
42B9.
eeeee pro open shape seen 32 times, reply 5,5 played 25%
eeeee
eeWeB
eeWBe
eBBWE
AN
55B7.
eeeee pro open shape seen 32 times, reply 3,4 played 53%
eeeee
eeWeB
eBeeB
eeeeB
AN
34B9:23B7.
eeeee pro open shape seen 32 times, reply 2,3 played 71%
eeeee
eeWeB
eBWBB
eeBWW
AN
23B9.
eeeee pro open shape seen 32 times, reply 5,1 played 34%
eeeee
eeWeB
Weeee
eeWeB
AN
51B8.
eeeee pro open shape seen 32 times, reply 3,4 played 50%
eeeee
eeWeB
WeeBe
eeeeB
AN
34B9.
eeeee pro open shape seen 32 times, reply 4,2 played 31%
eeeee
eeWeW
eeeee
eBeWW
AN
42B8:23B7.
eeeee pro open shape seen 32 times, reply 4,3 played 59%
eeeee
eeWeW
eeeBB
eeWWW
AN
43B9.
eeeee pro open shape seen 32 times, reply 2,3 played 71%
eeeee
eeWeW
eeBeB
eeBeB
AN
23B9.
eeeee pro open shape seen 32 times, reply 2,3 played 68%
eeeee
eeWeW
eeBWe
eBeeE
AN
23B9.
eeeee pro open shape seen 32 times, reply 3,5 played 96%
eeeee
eeWeW
eWBWW
eBeeE
AN
35B9.
eeeee pro open shape seen 32 times, reply 3,2 played 53%
eeeee
eeWBe
eeeee
BeWWB
AN
32B9:42B8.
eeeee pro open shape seen 32 times, reply 4,2 played 28%
eeeee
eeWBe
eeeee
WeeeB
AN
42B7.
eeeee pro open shape seen 32 times, reply 3,2 played 62%
eeeee
eeWBe
eeeee
WeWBB
AN
32B9:42B7.
eeeee pro open shape seen 32 times, reply 2,3 played 40%
eeeee
eeWBe
eeBWe
eeeeB
AN
23B8:45B7:24B7.
eeeee pro open shape seen 32 times, reply 4,2 played 37%
eeeee
eeWBe
eeWee
eeBWW
AN
42B8:32B8.
eeeee pro open shape seen 32 times, reply 3,2 played 56%
eeeee
eeWBe
eeWBe
WeBWB
AN
32B9:42B8.
eeeee pro open shape seen 32 times, reply 3,2 played 37%
eeeee
eeWBe
eBWBe
eeBWE
AN
32B8.
eeeee pro open shape seen 32 times, reply 4,2 played 53%
eeeee
eeWBe
eBWBW
eBWWB
AN
42B9.
eeeee pro open shape seen 32 times, reply 1,4 played 53%
eeeee
eeWBe
eBWWB
WBBWW
AN
14B9:23B7.
eeeee pro open shape seen 32 times, reply 4,2 played 53%
eeeee
eeWBe
eWeee
eeBBE
AN
42B9.
eeeee pro open shape seen 32 times, reply 4,2 played 28%
eeeee
eeWBe
Beeee
eWWBE
AN
42B7:32B7.
eeeee pro open shape seen 32 times, reply 4,2 played 81%
eeeee
eeWBe
BeWBe
BeWBW
AN
42B9.
eeeee pro open shape seen 32 times, reply 3,2 played 81%
eeeee
eeWBB
eeeWe
eWeeW
AN
32B9.
eeeee pro open shape seen 32 times, reply 3,2 played 46%
eeeee
eeWBB
eeBWB
BeeWW
AN
32B8.
eeeee pro open shape seen 32 times, reply 3,4 played 56%
eeeee
eeWBB
eBeWW
eeWeE
AN
34B9.
eeeee pro open shape seen 32 times, reply 3,2 played 56%
eeeee
eeWBB
eBBWB
eWWWW
AN
32B9:23B7.
eeeee pro open shape seen 32 times, reply 3,2 played 53%
eeeee
eeWBB
eBBWW
eeWBW
AN
32B9.
eeeee pro open shape seen 32 times, reply 3,2 played 43%
eeeee
eeWBB
eBWBW
eWBWE
AN
32B8.
eeeee pro open shape seen 32 times, reply 3,2 played 43%
eeeee
eeWBB
eWeWe
eeeWB
AN
32B8:41B8.
eeeee pro open shape seen 32 times, reply 3,2 played 31%
eeeee
eeWBB
eWeWW
eeeeB
AN
32B8:45B7.
eeeee pro open shape seen 32 times, reply 4,2 played 90%
eeeee
eeWBW
eeeWB
eWeWW
AN
42B9.
eeeee pro open shape seen 32 times, reply 4,2 played 87%
eeeee
eeWBW
eeeWB
BeeeE
AN
42B9.
eeeee pro open shape seen 32 times, reply 4,2 played 75%
eeeee
eeWBW
eeWBe
eeeWE
AN
42B9.
eeeee pro open shape seen 32 times, reply 4,2 played 93%
eeeee
eeWBW
eeWBB
eeBWB
AN
42B9.
eeeee pro open shape seen 32 times, reply 3,4 played 34%
eeeee
eeWBW
eBeeB
eeeWE
AN
34B8:44B7.
eeeee pro open shape seen 32 times, reply 4,2 played 84%
eeeee
eeWBW
eBWBW
eWBWW
AN
42B9.
eeeee pro open shape seen 32 times, reply 2,4 played 90%
eeeee
eeWWe
eeBBe
eWWBB
AN
24B9.
eeeee pro open shape seen 32 times, reply 5,3 played 59%
eeeee
eeWWe
eeWBW
eeWBB
AN
53B9.
eeeee pro open shape seen 32 times, reply 2,3 played 56%
eeeee
eeWWe
eBeee
eBWWB
AN
23B9.
eeeee pro open shape seen 32 times, reply 3,4 played 96%
eeeee
eeWWe
eBeBe
BWBeE
AN
34B9.
eeeee pro open shape seen 32 times, reply 2,5 played 46%
eeeee
eeWWe
eBWBW
eeBBW
AN
25B8:15B7.
eeeee pro open shape seen 32 times, reply 2,3 played 87%
eeeee
eeWWe
eWBWB
eBBBW
AN
23B9.
eeeee pro open shape seen 32 times, reply 1,5 played 37%
eeeee
eeWWe
WeBBe
eBeeE
AN
15B8:23B7.
eeeee pro open shape seen 32 times, reply 5,3 played 50%
eeeee
eeWWe
WeBBe
WeeeE
AN
53B9.
eeeee pro open shape seen 32 times, reply 5,2 played 78%
eeeee
eeWWB
WeWBe
eeeBE
AN
52B9.
eeeee pro open shape seen 32 times, reply 3,2 played 59%
eeeee
eBWeB
eeeee
WWeeE
AN
32B9.
eeeee pro open shape seen 32 times, reply 2,2 played 53%
eeeee
eBWeB
eBWee
eBWeB
AN
22B9:32B8.
eeeee pro open shape seen 32 times, reply 4,4 played 53%
eeeee
eBWeB
eWBeB
eeWeW
AN
44B9:32B8.
eeeee pro open shape seen 32 times, reply 3,4 played 43%
eeeee
eBWeW
eeeee
eBeWE
AN
34B8:22B8.
eeeee pro open shape seen 32 times, reply 3,2 played 40%
eeeee
eBWeW
eeeWe
eeBBW
AN
32B8:22B7.
eeeee pro open shape seen 32 times, reply 4,3 played 31%
eeeee
eBWeW
eWBee
eeeeB
AN
43B8:25B7.
eeeee pro open shape seen 32 times, reply 3,2 played 84%
eeeee
eBWBe
eeeWe
eeeeW
AN
32B9.
eeeee pro open shape seen 32 times, reply 3,2 played 84%
eeeee
eBWBB
eeeWW
BeeeE
AN
32B9.
eeeee pro open shape seen 32 times, reply 3,2 played 93%
eeeee
eBWBB
eBWWW
eBeeE
AN
32B9.
eeeee pro open shape seen 32 times, reply 2,4 played 68%
eeeee
eBWWe
eeBBW
eeBWW
AN
24B9:22B7.
eeeee pro open shape seen 32 times, reply 2,2 played 34%
eeeee
eBWWe
eWBWB
eeBBW
AN
22B8:25B8.
eeeee pro open shape seen 32 times, reply 3,4 played 50%
eeeee
eBWWW
eeeBB
BeeeE
AN
34B9:24B8.
eeeee pro edge shape seen 32 times, reply 2,5 played 84%
eeeee
eWeee
eBWWe
eeBeB
EN
25B9.
eeeee pro edge shape seen 32 times, reply 1,5 played 100%
eeeee
eWeee
eBWWe
eWBWB
EN
15B9.
eeeee pro edge shape seen 32 times, reply 3,2 played 96%
eeeee
eWBee
eWWBe
eeeBE
EN
32B9.
eeeee pro edge shape seen 32 times, reply 2,2 played 100%
eeeee
eWBBe
eeWee
eeWeW
EN
22B9.
eeeee pro edge shape seen 32 times, reply 2,2 played 93%
eeeee
eWBBe
eeWBe
eeWWE
EN
22B9.
eeeee pro edge shape seen 32 times, reply 2,2 played 100%
eeeee
eWBBe
eBWBe
eWWWB
EN
22B9.
eeeee pro edge shape seen 32 times, reply 2,2 played 96%
eeeee
eWBBW
eeWWB
eeeWW
EN
22B9.
eeeee pro edge shape seen 32 times, reply 3,2 played 96%
eeeee
eWBWe
eeWBB
eeWBE
EN
32B9.
eeeee pro edge shape seen 32 times, reply 4,3 played 84%
eeeee
eWWee
eWBee
eBeBE
EN
43B9.
eeeee pro edge shape seen 32 times, reply 3,2 played 46%
eeeee
eWWBe
eBWBe
eeBWE
EN
32B8:25B8.
eeeee pro edge shape seen 32 times, reply 1,3 played 59%
eeeee
eWWWe
eBBBB
eeeeE
EN
13B9.
eeeee pro open shape seen 32 times, reply 4,5 played 62%
eeeee
eWWWW
BBWBB
eeBeE
AN
45B9.
eeeee pro open shape seen 32 times, reply 2,4 played 40%
eeeee
BeWeW
eeBee
WeeeE
AN
24B8:44B7.
eeeee pro open shape seen 32 times, reply 3,4 played 75%
eeeee
BeWeW
eBeBW
eeeeW
AN
34B9.
eeeee pro edge shape seen 32 times, reply 1,5 played 100%
eeeee
Weeee
BWWWW
eBBBW
EN
15B9.
eeeee pro open shape seen 32 times, reply 2,4 played 62%
eeeee
WeWeW
eeBee
eeeeB
AN
24B9.
eeeee pro open shape seen 32 times, reply 4,5 played 96%
eeeee
WeWeW
eeBWB
eeeeB
AN
45B9.
eeeee pro open shape seen 32 times, reply 2,5 played 96%
eeeee
WeWWW
eWBBe
eeeeE
AN
25B9.
eeeee pro edge shape seen 32 times, reply 1,2 played 100%
eeeee
WBBBe
eWeee
eeWeE
EN
12B9.
eeeee pro edge shape seen 32 times, reply 1,2 played 96%
eeeee
WBBBe
eWeee
eeWeW
EN
12B9.
eeeee pro open shape seen 32 times, reply 2,4 played 40%
eeeeB
eeWWB
BeeBW
eeeBW
AN
24B8:25B8.
eeeee pro open shape seen 32 times, reply 2,2 played 40%
eeeeB
eBWee
BWeee
WWeeE
AN
22B8:32B7.
eeeee pro open shape seen 32 times, reply 3,2 played 62%
eeeeB
BeWBe
eeeWe
eeeeE
AN
32B9.
eeeee pro open shape seen 32 times, reply 4,4 played 56%
eeeeB
BeWBW
eeeeW
eeeeE
AN
44B9:32B8.
eeeee pro open shape seen 32 times, reply 2,2 played 96%
eeeeB
WBWee
eWBee
eeeeE
AN
22B9.
eeeee pro open shape seen 32 times, reply 3,4 played 78%
eeeeW
eeWee
eBeBe
eWBeE
AN
34B9.
eeeee pro open shape seen 32 times, reply 3,4 played 50%
eeeeW
eeWee
BeeBB
eeeeE
AN
34B9:24B7.
eeeee pro open shape seen 32 times, reply 2,3 played 50%
eeeeW
BeWee
eeBeW
eeeeE
AN
23B9:24B7.
eeeee pro open shape seen 32 times, reply 4,3 played 25%
eeeBe
eeWee
eBeee
WBeeE
AN
43B7.
eeeee pro open shape seen 32 times, reply 1,4 played 53%
eeeBe
eeWee
eBWee
eWBBE
AN
14B9.
eeeee pro open shape seen 32 times, reply 4,3 played 46%
eeeBe
eeWee
eWeeW
eeeeW
AN
43B8.
eeeee pro open shape seen 32 times, reply 3,2 played 46%
eeeBe
eeWee
Beeee
WWeeE
AN
32B8.
eeeee pro edge shape seen 32 times, reply 2,2 played 43%
eeeBe
eWBBe
eWWBW
eeeWE
EN
22B8:31B8.
eeeee pro open shape seen 32 times, reply 3,2 played 75%
eeeBe
BeWee
eeeee
eeWeW
AN
32B9.
eeeee pro open shape seen 32 times, reply 4,3 played 62%
eeeBe
WeWee
eeWBe
BeWBE
AN
43B9:51B8.
eeeee pro open shape seen 32 times, reply 3,2 played 90%
eeeBB
eBWeW
eeeWe
eeeeE
AN
32B9.
eeeee pro open shape seen 32 times, reply 4,4 played 59%
eeeWe
eeWBe
Beeee
BeeeE
AN
44B9.
eeeee pro open shape seen 32 times, reply 2,4 played 93%
eeeWe
eBWee
eeBWe
eBWWE
AN
24B9.
eeeee pro open shape seen 32 times, reply 3,2 played 71%
eeeWe
eBWeW
WeBWe
eeeBE
AN
32B9.
eeeee pro edge shape seen 32 times, reply 3,5 played 100%
eeeWe
eWeWe
eBWBB
eeeeE
EN
35B9.
eeeee pro edge shape seen 32 times, reply 1,3 played 46%
eeeWe
eWWee
eBWBe
eeBBE
EN
13B8.
eeeee pro open shape seen 32 times, reply 5,3 played 87%
eeeWB
eeWBe
WeeWe
eeeeE
AN
53B9.
eeeee pro edge shape seen 32 times, reply 2,4 played 56%
eeeWB
eWeWB
eeBBW
eeeeW
EN
24B9:33B8.
eeeee pro open shape seen 32 times, reply 3,4 played 81%
eeeWW
eWWBW
eBeBB
eeeeE
AN
34B9.
eeeee pro open shape seen 32 times, reply 2,3 played 46%
eeeWW
BeWeB
eeBee
eeeeE
AN
23B8:43B8.
eeeee pro edge shape seen 32 times, reply 2,5 played 96%
eeBee
eWeeW
eBWWe
eeBeE
EN
25B9.
eeeee pro open shape seen 32 times, reply 4,2 played 78%
eeBee
eWWeW
eeeee
eeeeB
AN
42B9.
eeeee pro open shape seen 32 times, reply 2,2 played 28%
eeBee
eWWWe
eeWBe
WWBBE
AN
22B7.
eeeee pro open shape seen 32 times, reply 2,2 played 84%
eeBeB
eBWeB
eBWee
eWWeE
AN
22B9.
eeeee pro open shape seen 32 times, reply 2,2 played 53%
eeBBB
eeWWW
eeeee
WeeeE
AN
22B9.
eeeee pro edge shape seen 32 times, reply 2,4 played 68%
eeWee
eWeee
eeBBe
eeeWE
EN
24B9.
eeeee pro edge shape seen 32 times, reply 3,4 played 100%
eeWee
eWBWW
eBeBW
eeeBB
EN
34B9.
eeeee pro open shape seen 32 times, reply 5,2 played 87%
eeWBe
eeWee
BeWBe
eeWBE
AN
52B9.
eeeee pro edge shape seen 32 times, reply 3,4 played 34%
eeWBe
eWBee
eeeee
eBeWE
EN
34B8:22B7.
eeeee pro open shape seen 32 times, reply 3,2 played 46%
eBeeB
eeWee
Weeee
eBeeE
AN
32B8.
eeeee pro open shape seen 32 times, reply 1,3 played 90%
eBeeW
eWWee
eeeee
eBeeE
AN
13B9.
eeeee pro edge shape seen 32 times, reply 3,3 played 53%
eBeWe
eWeee
eeeee
eeeWE
EN
33B9.
eeeee pro corner shape seen 32 times, reply 1,4 played 71%
eWeee
eeWWB
eWBBe
eBeeE
CN
14B9.
eeeee pro corner shape seen 32 times, reply 3,3 played 68%
eWeee
eBeeB
eWBBe
eWWBE
CN
33B9:13B7.
eeeee pro corner shape seen 32 times, reply 1,2 played 100%
eWeee
eBWWe
eeBeW
eBeWE
CN
12B9.
eeeee pro edge shape seen 32 times, reply 3,3 played 100%
eWWBB
WeeWW
eWWBe
eeeeB
EN
33B9.
eeeeB pro edge shape seen 32 times, reply 2,2 played 50%
eeeee
eWBee
eeeee
eeWeE
EN
22B9:24B8.
eeeBe pro edge shape seen 32 times, reply 2,2 played 56%
eeeee
eWBee
eeeee
eeWeB
EN
22B9:24B8.
eeeBe pro edge shape seen 32 times, reply 2,2 played 78%
eeeee
eWBeB
eeeee
eeWeE
EN
22B9.
eeeWe pro edge shape seen 32 times, reply 3,2 played 93%
eeeee
eWBWe
eeWBe
eeWBE
EN
32B9.
eeeWe pro edge shape seen 32 times, reply 2,4 played 100%
eeWee
eWBBe
eeeee
eBWBE
EN
24B9.
eeBee pro edge shape seen 32 times, reply 2,5 played 62%
eeBWe
eWBWe
eBWWe
eeBWE
EN
25B9:22B8.
eeBee pro edge shape seen 32 times, reply 1,3 played 100%
eBeBe
eWWee
eBWee
eeBWE
EN
13B9.
eeBBe pro edge shape seen 32 times, reply 3,3 played 93%
eBWee
eWeWe
eeBWe
eeBWE
EN
33B9.
eeWee pro edge shape seen 32 times, reply 2,2 played 62%
eeeee
eWBee
eeeBe
eeWeE
EN
22B9:24B8.
eeWee pro edge shape seen 32 times, reply 2,5 played 100%
eWeWe
WBBee
eWBee
eeWBE
EN
25B9.
eeWBe pro edge shape seen 32 times, reply 2,2 played 100%
eeBBe
eWBWW
eBWBe
eWWeE
EN
22B9.
eBeee pro edge shape seen 32 times, reply 3,1 played 53%
eWBee
eWWBe
eeWBe
eWBBE
EN
31B9.
eeeee pro open shape seen 31 times, reply 1,3 played 41%
eeeee
eeWee
eeeee
BeWWB
AN
13B8.
eeeee pro open shape seen 31 times, reply 4,2 played 45%
eeeee
eeWee
eeeeB
eWeBE
AN
42B8.
eeeee pro open shape seen 31 times, reply 1,3 played 32%
eeeee
eeWee
eeeeW
BeBBW
AN
13B8:23B7.
eeeee pro open shape seen 31 times, reply 2,4 played 45%
eeeee
eeWee
eeeeW
WeeBW
AN
24B8.
eeeee pro open shape seen 31 times, reply 4,3 played 70%
eeeee
eeWee
eeeBW
eeWBW
AN
43B9.
eeeee pro open shape seen 31 times, reply 2,5 played 45%
eeeee
eeWee
eeeWe
eeBeW
AN
25B8.
eeeee pro open shape seen 31 times, reply 5,4 played 32%
eeeee
eeWee
eeeWe
eeBBB
AN
54B8.
eeeee pro open shape seen 31 times, reply 2,3 played 51%
eeeee
eeWee
eeBWe
WBeeE
AN
23B9:24B8.
eeeee pro open shape seen 31 times, reply 5,5 played 38%
eeeee
eeWee
eeWBe
BWeeE
AN
55B8.
eeeee pro open shape seen 31 times, reply 4,3 played 45%
eeeee
eeWee
eeWBe
WWBBW
AN
43B8:54B8.
eeeee pro open shape seen 31 times, reply 5,2 played 61%
eeeee
eeWee
eeWBB
WeeeE
AN
52B9.
eeeee pro open shape seen 31 times, reply 3,4 played 51%
eeeee
eeWee
eBeeW
eeBWE
AN
34B9:23B7.
eeeee pro open shape seen 31 times, reply 2,3 played 90%
eeeee
eeWee
eBWeW
eBWBE
AN
23B9.
eeeee pro open shape seen 31 times, reply 3,5 played 58%
eeeee
eeWee
eBWBe
eeeeB
AN
35B9.
eeeee pro open shape seen 31 times, reply 1,4 played 54%
eeeee
eeWee
eWBeW
WBWeE
AN
14B9:44B7.
eeeee pro open shape seen 31 times, reply 2,3 played 61%
eeeee
eeWee
eWBWW
eWBeB
AN
23B9:45B7.
eeeee pro open shape seen 31 times, reply 3,5 played 96%
eeeee
eeWee
eWBWW
WeeBB
AN
35B9.
eeeee pro open shape seen 31 times, reply 5,1 played 25%
eeeee
eeWeB
eeeee
eWBBE
AN
51B7.
eeeee pro open shape seen 31 times, reply 2,4 played 35%
eeeee
eeWeB
eeeeB
eBWWB
AN
24B8.
eeeee pro open shape seen 31 times, reply 4,2 played 96%
eeeee
eeWeB
eeWee
BWWBE
AN
42B9.
eeeee pro open shape seen 31 times, reply 4,5 played 58%
eeeee
eeWeB
eBeeB
eeBeW
AN
45B9.
eeeee pro open shape seen 31 times, reply 3,4 played 77%
eeeee
eeWeB
eBeBe
eeBWB
AN
34B9.
eeeee pro open shape seen 31 times, reply 3,4 played 29%
eeeee
eeWeB
Beeee
WeeeE
AN
34B7.
eeeee pro open shape seen 31 times, reply 2,3 played 87%
eeeee
eeWeW
eeBee
BeeBE
AN
23B9.
eeeee pro open shape seen 31 times, reply 2,3 played 77%
eeeee
eeWeW
eeBWe
eeBBB
AN
23B9.
eeeee pro open shape seen 31 times, reply 2,4 played 80%
eeeee
eeWeW
eeBWe
WeeBW
AN
24B9.
eeeee pro open shape seen 31 times, reply 3,4 played 41%
eeeee
eeWeW
eBeeB
eeeeB
AN
34B8:23B8.
eeeee pro open shape seen 31 times, reply 3,4 played 87%
eeeee
eeWeW
BBeBB
WWBeE
AN
34B9.
eeeee pro open shape seen 31 times, reply 2,3 played 61%
eeeee
eeWeW
WeBee
WeeeE
AN
23B9.
eeeee pro open shape seen 31 times, reply 3,2 played 58%
eeeee
eeWBe
eeeee
eWWeW
AN
32B9.
eeeee pro open shape seen 31 times, reply 3,2 played 61%
eeeee
eeWBe
eeeeB
eWWWB
AN
32B9.
eeeee pro open shape seen 31 times, reply 4,5 played 29%
eeeee
eeWBe
eeeWB
eWWeE
AN
45B7:42B7:32B7.
eeeee pro open shape seen 31 times, reply 2,4 played 64%
eeeee
eeWBe
eeBWW
eWBeE
AN
24B9.
eeeee pro open shape seen 31 times, reply 4,2 played 58%
eeeee
eeWBe
eeWee
eBBWE
AN
42B9:32B8.
eeeee pro open shape seen 31 times, reply 4,2 played 41%
eeeee
eeWBe
eeWBe
eBWeE
AN
42B8:32B8.
eeeee pro open shape seen 31 times, reply 4,2 played 35%
eeeee
eeWBe
eeWBW
eeeeE
AN
42B8:45B7.
eeeee pro open shape seen 31 times, reply 3,2 played 61%
eeeee
eeWBe
eBeee
eWWWE
AN
32B9.
eeeee pro open shape seen 31 times, reply 3,4 played 67%
eeeee
eeWBe
eBeeW
eeeWE
AN
34B9.
eeeee pro open shape seen 31 times, reply 3,2 played 80%
eeeee
eeWBe
eBWee
WWBBE
AN
32B9.
eeeee pro open shape seen 31 times, reply 3,2 played 77%
eeeee
eeWBe
eBWWB
eeBWW
AN
32B9.
eeeee pro open shape seen 31 times, reply 4,2 played 54%
eeeee
eeWBe
eWeee
WeeBE
AN
42B9.
eeeee pro open shape seen 31 times, reply 3,4 played 38%
eeeee
eeWBe
BeeWe
eBeeE
AN
34B8:53B7.
eeeee pro open shape seen 31 times, reply 4,5 played 32%
eeeee
eeWBe
BeeWB
eeeeB
AN
45B8.
eeeee pro open shape seen 31 times, reply 3,2 played 25%
eeeee
eeWBe
BeWee
BeeWE
AN
32B7.
eeeee pro open shape seen 31 times, reply 4,2 played 77%
eeeee
eeWBe
BeWBW
eWeWB
AN
42B9.
eeeee pro open shape seen 31 times, reply 3,2 played 70%
eeeee
eeWBe
Weeee
WeeWE
AN
32B9.
eeeee pro open shape seen 31 times, reply 2,4 played 90%
eeeee
eeWBB
eeBWB
BBWWW
AN
24B9.
eeeee pro open shape seen 31 times, reply 3,2 played 51%
eeeee
eeWBB
eeWWB
eBeeW
AN
32B9.
eeeee pro open shape seen 31 times, reply 1,5 played 87%
eeeee
eeWBB
eBWBW
eWBWB
AN
15B9.
eeeee pro open shape seen 31 times, reply 2,4 played 96%
eeeee
eeWBB
BeBWe
eBWeW
AN
24B9.
eeeee pro open shape seen 31 times, reply 4,2 played 80%
eeeee
eeWBW
eeeWB
BeWeW
AN
42B9.
eeeee pro open shape seen 31 times, reply 4,2 played 51%
eeeee
eeWBW
eeWWB
eBBWB
AN
42B9.
eeeee pro open shape seen 31 times, reply 4,2 played 100%
eeeee
eeWBW
eBWBB
eeeWB
AN
42B9.
eeeee pro open shape seen 31 times, reply 4,2 played 67%
eeeee
eeWBW
eWeWB
eeeWW
AN
42B9:52B8.
eeeee pro open shape seen 31 times, reply 4,2 played 87%
eeeee
eeWBW
WeeWB
eeeeW
AN
42B9.
eeeee pro open shape seen 31 times, reply 3,4 played 41%
eeeee
eeWWe
eeeBe
BeeeE
AN
34B8.
eeeee pro open shape seen 31 times, reply 2,4 played 61%
eeeee
eeWWe
eeBWB
eWBWB
AN
24B9:23B7.
eeeee pro open shape seen 31 times, reply 2,5 played 29%
eeeee
eeWWe
BeeBe
eeeBE
AN
25B7:24B7.
eeeee pro open shape seen 31 times, reply 2,3 played 96%
eeeee
eeWWe
BeBBe
eeeBE
AN
23B9.
eeeee pro open shape seen 31 times, reply 2,3 played 58%
eeeee
eeWWe
BeBBW
eeeWB
AN
23B9.
eeeee pro open shape seen 31 times, reply 2,5 played 54%
eeeee
eeWWe
WeWBe
eeBBE
AN
25B9:15B8.
eeeee pro open shape seen 31 times, reply 2,4 played 93%
eeeee
eeWWW
eeBBW
WeeeB
AN
24B9.
eeeee pro open shape seen 31 times, reply 4,5 played 25%
eeeee
eeWWW
eBWBB
eeBeB
AN
45B7.
eeeee pro open shape seen 31 times, reply 3,2 played 41%
eeeee
eBWeB
eeWee
eBWeB
AN
32B8:22B8.
eeeee pro open shape seen 31 times, reply 3,2 played 41%
eeeee
eBWeB
eeWee
WeeeB
AN
32B8.
eeeee pro open shape seen 31 times, reply 3,2 played 48%
eeeee
eBWeB
eWBee
eeeeW
AN
32B8.
eeeee pro open shape seen 31 times, reply 4,4 played 100%
eeeee
eBWeB
eWBee
eeWBE
AN
44B9.
eeeee pro open shape seen 31 times, reply 1,2 played 64%
eeeee
eBWeB
BWWee
eeeeE
AN
12B9.
eeeee pro open shape seen 31 times, reply 3,2 played 96%
eeeee
eBWBe
eeWee
eeWeW
AN
32B9.
eeeee pro open shape seen 31 times, reply 3,2 played 96%
eeeee
eBWBe
eeWeB
eeeeE
AN
32B9.
eeeee pro open shape seen 31 times, reply 3,2 played 96%
eeeee
eBWBe
eeWBe
eeeWE
AN
32B9.
eeeee pro open shape seen 31 times, reply 3,2 played 96%
eeeee
eBWBB
BWeWW
eWeeE
AN
32B9.
eeeee pro open shape seen 31 times, reply 2,2 played 38%
eeeee
eBWWe
eeeee
eeeWB
AN
22B8:24B8.
eeeee pro open shape seen 31 times, reply 2,2 played 29%
eeeee
eBWWe
Beeee
eeeeE
AN
22B7.
eeeee pro edge shape seen 31 times, reply 3,2 played 29%
eeeee
eWeee
eeeBe
eeWWB
EN
32B7.
eeeee pro edge shape seen 31 times, reply 2,4 played 61%
eeeee
eWeee
eeBee
eBWeE
EN
24B9:33B7.
eeeee pro edge shape seen 31 times, reply 3,3 played 58%
eeeee
eWeee
eBWee
eeBeB
EN
33B9:25B7.
eeeee pro edge shape seen 31 times, reply 5,4 played 25%
eeeee
eWeBe
eeeee
eeWWB
EN
54B7.
eeeee pro edge shape seen 31 times, reply 4,4 played 67%
eeeee
eWeWe
eBWeW
eeBBW
EN
44B9:25B7.
eeeee pro edge shape seen 31 times, reply 2,5 played 48%
eeeee
eWBee
eBWWe
eeBBW
EN
25B8.
eeeee pro edge shape seen 31 times, reply 2,2 played 96%
eeeee
eWBBe
eeWBe
eeWBB
EN
22B9.
eeeee pro edge shape seen 31 times, reply 5,4 played 83%
eeeee
eWBBe
eeWWe
eeBeE
EN
54B9.
eeeee pro edge shape seen 31 times, reply 3,2 played 100%
eeeee
eWBWe
eBWee
eeeeW
EN
32B9.
eeeee pro edge shape seen 31 times, reply 1,5 played 83%
eeeee
eWWee
eBWee
eWBWE
EN
15B9.
eeeee pro edge shape seen 31 times, reply 3,4 played 67%
eeeee
eWWWB
eBeBW
eeeBW
EN
34B9.
eeeee pro open shape seen 31 times, reply 5,5 played 38%
eeeee
eWWWB
BBWBe
eeBeE
AN
55B8:54B8.
eeeee pro open shape seen 31 times, reply 2,4 played 74%
eeeee
WeWWW
eeBeB
eeeeB
AN
24B9.
eeeee pro open shape seen 31 times, reply 2,3 played 35%
eeeeB
eeWee
eBWee
eeeeE
AN
23B8:35B7.
eeeee pro open shape seen 31 times, reply 3,2 played 54%
eeeeB
eeWee
WeeeW
eeeeE
AN
32B9.
eeeee pro open shape seen 31 times, reply 4,3 played 80%
eeeeB
eeWeB
eeeBW
eWeBW
AN
43B9.
eeeee pro open shape seen 31 times, reply 2,2 played 61%
eeeeB
eBWee
eBWee
eBWeE
AN
22B9:32B8.
eeeee pro open shape seen 31 times, reply 1,4 played 74%
eeeeB
eBWWW
eWBee
eeeeE
AN
14B9.
eeeee pro open shape seen 31 times, reply 5,5 played 38%
eeeeB
eWWWB
eeBBW
eeeWE
AN
55B8:35B8.
eeeee pro open shape seen 31 times, reply 3,2 played 58%
eeeeB
BBWee
eWeee
eeeeE
AN
32B9.
eeeee pro open shape seen 31 times, reply 3,5 played 96%
eeeeW
eeWee
eWBWe
eBeeE
AN
35B9.
eeeee pro open shape seen 31 times, reply 3,4 played 70%
eeeeW
eeWWB
WeeBB
eeeeE
AN
34B9.
eeeee pro open shape seen 31 times, reply 3,4 played 67%
eeeeW
eBWeW
eeeBB
eeeeE
AN
34B9.
eeeee pro open shape seen 31 times, reply 2,4 played 51%
eeeeW
BeWee
eeBeW
eBWeE
AN
24B9:44B8.
eeeee pro open shape seen 31 times, reply 1,3 played 32%
eeeBe
eeWee
eeeWe
BeBWE
AN
13B8:32B7.
eeeee pro open shape seen 31 times, reply 3,4 played 54%
eeeBe
eeWee
eBeee
eBWeE
AN
34B9.
eeeee pro open shape seen 31 times, reply 4,4 played 90%
eeeBe
eeWee
eWBee
eBWeE
AN
44B9.
eeeee pro open shape seen 31 times, reply 4,3 played 74%
eeeBe
eeWee
WeWBe
eeWBE
AN
43B9.
eeeee pro open shape seen 31 times, reply 4,3 played 70%
eeeBe
eeWeB
eeeBW
BeeBW
AN
43B9.
eeeee pro open shape seen 31 times, reply 5,4 played 32%
eeeBe
eeWWB
eeWBe
WeWBE
AN
54B8.
eeeee pro open shape seen 31 times, reply 3,2 played 45%
eeeBe
eBWee
eeeWW
eeBeE
AN
32B8:22B8.
eeeee pro open shape seen 31 times, reply 3,2 played 87%
eeeBe
eBWeB
BWeWW
eeeeE
AN
32B9.
eeeee pro open shape seen 31 times, reply 3,2 played 87%
eeeBe
eBWBW
eeWWe
eeeeE
AN
32B9.
eeeee pro open shape seen 31 times, reply 3,2 played 96%
eeeBe
eBWBW
eeWWB
eeeeE
AN
32B9.
eeeee pro open shape seen 31 times, reply 3,2 played 93%
eeeBe
eBWBW
eeWWB
eeeeB
AN
32B9.
eeeee pro open shape seen 31 times, reply 3,2 played 77%
eeeBe
eBWWe
eeeee
WeWeE
AN
32B9.
eeeee pro open shape seen 31 times, reply 3,2 played 93%
eeeBe
eBWWB
eeeee
eeeWE
AN
32B9.
eeeee pro open shape seen 31 times, reply 2,5 played 64%
eeeBe
eWWee
eBeee
eeeBE
AN
25B9.
eeeee pro open shape seen 31 times, reply 4,3 played 67%
eeeBe
eWWeW
eeBee
eeeeE
AN
43B9:24B7.
eeeee pro open shape seen 31 times, reply 3,2 played 67%
eeeBe
BeWee
eeeWe
eBeeE
AN
32B9.
eeeee pro open shape seen 31 times, reply 3,2 played 54%
eeeBe
BeWWB
eeeeW
eeeeW
AN
32B9.
eeeee pro edge shape seen 31 times, reply 2,2 played 100%
eeeBB
eWBBW
eBWBe
eWWeE
EN
22B9.
eeeee pro open shape seen 31 times, reply 3,4 played 74%
eeeBW
eBWWe
eeeBe
eBeeE
AN
34B9.
eeeee pro open shape seen 31 times, reply 3,2 played 83%
eeeWe
eBWee
eeBWW
eeeBE
AN
32B9.
eeeee pro open shape seen 31 times, reply 4,5 played 61%
eeeWe
eWWee
eBBWe
eeeeE
AN
45B9:53B7.
eeeee pro edge shape seen 31 times, reply 5,2 played 51%
eeeWe
eWWBe
eeBBe
eeeeE
EN
52B9.
eeeee pro edge shape seen 31 times, reply 2,5 played 54%
eeeWe
eWWBe
eWBee
eeeBE
EN
25B9:52B8.
eeeee pro open shape seen 31 times, reply 5,2 played 67%
eeeWe
eWWBB
eeeee
eeeeW
AN
52B9.
eeeee pro open shape seen 31 times, reply 4,5 played 87%
eeeWe
WWWee
BBBWe
eeeeE
AN
45B9.
eeeee pro edge shape seen 31 times, reply 3,3 played 54%
eeeWB
eWeWB
eeBBW
eeeeE
EN
33B9:24B7.
eeeee pro open shape seen 31 times, reply 4,5 played 45%
eeeWW
eWWBB
eeBWe
eeeeE
AN
45B8:24B8.
eeeee pro open shape seen 31 times, reply 5,1 played 32%
eeeWW
WWWBB
BBBee
eeeeE
AN
51B8:55B7.
eeeee pro open shape seen 31 times, reply 2,2 played 51%
eeBee
eeWWe
Beeee
eeBeE
AN
22B9:12B7.
eeeee pro open shape seen 31 times, reply 2,2 played 83%
eeBee
eeWWe
BBeeW
WeeeE
AN
22B9.
eeeee pro open shape seen 31 times, reply 4,5 played 38%
eeBee
eBWBe
eWeWB
eeWeE
AN
45B8:53B7.
eeeee pro open shape seen 31 times, reply 4,2 played 100%
eeBee
eBWBW
eWeWB
eeWeE
AN
42B9.
eeeee pro edge shape seen 31 times, reply 2,2 played 77%
eeBee
eWeee
eeWee
eeeWE
EN
22B9.
eeeee pro edge shape seen 31 times, reply 4,4 played 90%
eeBeB
eWeee
eBWeW
eWBeE
EN
44B9.
eeeee pro edge shape seen 31 times, reply 3,3 played 61%
eeBeW
eWeee
eeeee
eeBeE
EN
33B9:22B8.
eeeee pro edge shape seen 31 times, reply 2,2 played 61%
eeBBe
eWeeW
eeWee
eeeeE
EN
22B9:44B7.
eeeee pro open shape seen 31 times, reply 5,2 played 48%
eeBWe
eWWBe
eeeee
eWBeE
AN
52B8:41B8.
eeeee pro edge shape seen 31 times, reply 2,2 played 74%
eeBWe
eWWBe
eeBee
eeBeE
EN
22B9.
eeeee pro open shape seen 31 times, reply 2,2 played 96%
eeBWe
WBWeW
eWBWe
eeBeE
AN
22B9.
eeeee pro edge shape seen 31 times, reply 3,5 played 67%
eeWee
eWeee
eWBeB
eBeeE
EN
35B9.
eeeee pro edge shape seen 31 times, reply 2,4 played 93%
eeWee
eWeeB
eeWBe
eeBeE
EN
24B9.
eeeee pro edge shape seen 31 times, reply 5,3 played 100%
eeWBe
eWeWe
eeWBe
eeBeE
EN
53B9.
eeeee pro edge shape seen 31 times, reply 2,4 played 87%
eeWWe
eWBBe
eeeee
eeWeE
EN
24B9.
eeeee pro edge shape seen 31 times, reply 2,4 played 100%
eeWWe
eWBBW
eeeBB
eeWeE
EN
24B9.
eeeee pro open shape seen 31 times, reply 4,2 played 54%
eBeeB
eeWBW
eBeee
eeeWE
AN
42B9.
eeeee pro open shape seen 31 times, reply 3,2 played 61%
eBeBe
eeWee
eeeee
BeWeW
AN
32B9.
eeeee pro open shape seen 31 times, reply 5,4 played 87%
eBeBe
eeWWB
eWWBe
eWBeE
AN
54B9.
eeeee pro edge shape seen 31 times, reply 3,2 played 100%
eBeBe
eWBWe
eeWWe
eeeeW
EN
32B9.
eeeee pro edge shape seen 31 times, reply 2,3 played 100%
eWeee
WeWWW
BWBBB
eBeeE
EN
23B9.
eeeee pro corner shape seen 31 times, reply 3,4 played 100%
eWBee
eBWBB
eWeWe
eeWeE
CN
34B9.
eeeee pro corner shape seen 31 times, reply 4,4 played 70%
eWBee
eWBWe
eBWee
eeeeE
CN
44B9.
eeeee pro edge shape seen 31 times, reply 3,3 played 96%
eWBee
WBeee
eWBBe
eWeeE
EN
33B9.
eeeee pro corner shape seen 31 times, reply 4,1 played 100%
eWBWB
eWBWB
eWWBB
eeBWE
CN
41B9.
eeeee pro open shape seen 31 times, reply 3,4 played 80%
WeeWW
eeWBB
eeeee
eeeeW
AN
34B9.
eeeee pro corner shape seen 31 times, reply 2,1 played 90%
WBeee
eWBBe
eWWWW
eeeeE
CN
21B9.
eeeeB pro open shape seen 31 times, reply 2,3 played 54%
eeBee
eeWeW
eeeee
WeeeE
AN
23B9.
eeeeW pro open shape seen 31 times, reply 4,4 played 54%
eeeee
eeWee
eWBee
WeeeE
AN
44B9.
eeeBe pro edge shape seen 31 times, reply 2,2 played 74%
eeeee
eWBee
eWBee
eeWBE
EN
22B9.
eeeBe pro edge shape seen 31 times, reply 1,5 played 96%
eeeee
eWWBe
eBBWe
eWBWE
EN
15B9.
eeeBe pro edge shape seen 31 times, reply 5,5 played 93%
eeeee
eWWWB
eWBBW
eBeeE
EN
55B9.
eeeBe pro edge shape seen 31 times, reply 2,2 played 74%
eeWBe
eWBee
eeeee
eeWeE
EN
22B9.
eeeWB pro edge shape seen 31 times, reply 2,2 played 80%
eeWBB
eWBee
eeeee
eeBeE
EN
22B9.
eeBee pro edge shape seen 31 times, reply 2,2 played 61%
eeeee
eWBee
eWBee
eeWeE
EN
22B9:45B7.
eeBee pro edge shape seen 31 times, reply 4,3 played 100%
eWBee
WeWee
eWBee
eBeeE
EN
43B9.
eeWee pro edge shape seen 31 times, reply 2,2 played 67%
eeeee
eWBeB
eeeee
eeWeE
EN
22B9:32B7.
eBeee pro edge shape seen 31 times, reply 3,1 played 61%
eWBee
eWWBe
eeWBe
eWBeE
EN
31B9.
eeeee pro open shape seen 30 times, reply 2,4 played 50%
eeeee
eeWee
eeeeB
eBWeW
AN
24B9.
eeeee pro open shape seen 30 times, reply 4,2 played 40%
eeeee
eeWee
eeeeB
eWWBE
AN
42B8.
eeeee pro open shape seen 30 times, reply 2,4 played 60%
eeeee
eeWee
eeeeW
WeBBW
AN
24B9.
eeeee pro open shape seen 30 times, reply 3,4 played 93%
eeeee
eeWee
eeeBe
BBBWB
AN
34B9.
eeeee pro open shape seen 30 times, reply 4,3 played 60%
eeeee
eeWee
eeeBW
eWWBB
AN
43B9.
eeeee pro open shape seen 30 times, reply 2,4 played 60%
eeeee
eeWee
eeBWe
WeeeB
AN
24B9.
eeeee pro open shape seen 30 times, reply 2,3 played 30%
eeeee
eeWee
eeBWB
eeBWE
AN
23B8.
eeeee pro open shape seen 30 times, reply 2,3 played 46%
eeeee
eeWee
eeBWW
eBBBW
AN
23B8:15B8.
eeeee pro open shape seen 30 times, reply 4,5 played 43%
eeeee
eeWee
eeWBe
eeeeW
AN
45B8.
eeeee pro open shape seen 30 times, reply 4,3 played 60%
eeeee
eeWee
eeWBe
eeWBB
AN
43B9.
eeeee pro open shape seen 30 times, reply 5,4 played 46%
eeeee
eeWee
eeWBe
BeWBW
AN
54B8:43B8.
eeeee pro open shape seen 30 times, reply 2,3 played 40%
eeeee
eeWee
eBeBB
eeeBW
AN
23B8.
eeeee pro open shape seen 30 times, reply 3,4 played 70%
eeeee
eeWee
eBeBB
WeBWW
AN
34B9:23B7.
eeeee pro open shape seen 30 times, reply 3,4 played 60%
eeeee
eeWee
eBeBB
WBeWE
AN
34B9:23B8.
eeeee pro open shape seen 30 times, reply 2,3 played 46%
eeeee
eeWee
eBWeB
eBeeB
AN
23B8:35B7.
eeeee pro open shape seen 30 times, reply 2,3 played 66%
eeeee
eeWee
eBWeW
eBeeB
AN
23B9.
eeeee pro open shape seen 30 times, reply 2,3 played 40%
eeeee
eeWee
eBWBB
BeBWW
AN
23B8.
eeeee pro open shape seen 30 times, reply 2,3 played 56%
eeeee
eeWee
eBWBB
WBBWB
AN
23B9.
eeeee pro open shape seen 30 times, reply 4,3 played 63%
eeeee
eeWee
eWBeW
WeBeW
AN
43B9:23B8.
eeeee pro open shape seen 30 times, reply 2,4 played 90%
eeeee
eeWee
BeBWW
eeWBE
AN
24B9.
eeeee pro open shape seen 30 times, reply 3,4 played 66%
eeeee
eeWeB
eeeBe
eeWBW
AN
34B9.
eeeee pro open shape seen 30 times, reply 2,3 played 73%
eeeee
eeWeB
eBWBe
eBWWB
AN
23B9.
eeeee pro open shape seen 30 times, reply 2,2 played 30%
eeeee
eeWeB
BeeeB
eeBBW
AN
22B8.
eeeee pro open shape seen 30 times, reply 5,2 played 60%
eeeee
eeWeB
BeeWe
eeeeE
AN
52B9.
eeeee pro open shape seen 30 times, reply 2,3 played 30%
eeeee
eeWeB
WeBee
eeeeW
AN
23B8:44B7.
eeeee pro open shape seen 30 times, reply 4,4 played 53%
eeeee
eeWeW
eeeeB
eBBBW
AN
44B9.
eeeee pro open shape seen 30 times, reply 3,4 played 76%
eeeee
eeWeW
eeeBe
eeWBB
AN
34B9.
eeeee pro open shape seen 30 times, reply 2,4 played 60%
eeeee
eeWeW
eeeBW
eeWWB
AN
24B9.
eeeee pro open shape seen 30 times, reply 1,5 played 43%
eeeee
eeWeW
eBWeB
eeBeE
AN
15B8.
eeeee pro open shape seen 30 times, reply 2,3 played 80%
eeeee
eeWeW
eWBee
eeBeB
AN
23B9.
eeeee pro open shape seen 30 times, reply 4,2 played 43%
eeeee
eeWBe
eeeWe
WeeeB
AN
42B8:53B8.
eeeee pro open shape seen 30 times, reply 4,2 played 63%
eeeee
eeWBe
eeeWB
eWWeW
AN
42B9.
eeeee pro open shape seen 30 times, reply 2,4 played 100%
eeeee
eeWBe
eeBWW
BBWBW
AN
24B9.
eeeee pro open shape seen 30 times, reply 4,2 played 30%
eeeee
eeWBe
eeWee
BeeWW
AN
42B8.
eeeee pro open shape seen 30 times, reply 4,2 played 30%
eeeee
eeWBe
eeWeB
BeeeB
AN
42B8:41B7:32B7.
eeeee pro open shape seen 30 times, reply 3,2 played 80%
eeeee
eeWBe
eeWBe
BeBWB
AN
32B9.
eeeee pro open shape seen 30 times, reply 3,4 played 40%
eeeee
eeWBe
eBeWe
eeeWB
AN
34B8.
eeeee pro open shape seen 30 times, reply 2,3 played 33%
eeeee
eeWBe
eBWBW
eWBWE
AN
23B8.
eeeee pro open shape seen 30 times, reply 4,2 played 40%
eeeee
eeWBe
eBWBW
WBWWB
AN
42B8.
eeeee pro open shape seen 30 times, reply 4,2 played 46%
eeeee
eeWBe
eWeee
WWBeE
AN
42B8:32B8.
eeeee pro open shape seen 30 times, reply 4,2 played 50%
eeeee
eeWBe
eWeWB
eBeWB
AN
42B9.
eeeee pro open shape seen 30 times, reply 3,4 played 73%
eeeee
eeWBe
Beeee
eeeBE
AN
34B9.
eeeee pro open shape seen 30 times, reply 3,4 played 36%
eeeee
eeWBe
Beeee
eeeWB
AN
34B8.
eeeee pro open shape seen 30 times, reply 3,2 played 56%
eeeee
eeWBe
Beeee
WeWeE
AN
32B9.
eeeee pro open shape seen 30 times, reply 4,2 played 43%
eeeee
eeWBe
BeeWe
BWeeE
AN
42B8.
eeeee pro open shape seen 30 times, reply 4,2 played 36%
eeeee
eeWBe
BeBWB
eeeWW
AN
42B8:23B8.
eeeee pro open shape seen 30 times, reply 2,4 played 70%
eeeee
eeWBe
BeBWB
eBWWE
AN
24B9.
eeeee pro open shape seen 30 times, reply 4,2 played 60%
eeeee
eeWBe
BeWBW
BeeWB
AN
42B9.
eeeee pro open shape seen 30 times, reply 3,4 played 43%
eeeee
eeWBe
BBeee
WBWWE
AN
34B8:32B8.
eeeee pro open shape seen 30 times, reply 3,2 played 90%
eeeee
eeWBe
Weeee
eeWWW
AN
32B9.
eeeee pro open shape seen 30 times, reply 2,3 played 93%
eeeee
eeWBe
WBWBe
eeBWW
AN
23B9.
eeeee pro open shape seen 30 times, reply 3,2 played 76%
eeeee
eeWBB
eeeWe
eWeWE
AN
32B9.
eeeee pro open shape seen 30 times, reply 3,2 played 63%
eeeee
eeWBB
eeeWB
eBeWE
AN
32B9.
eeeee pro open shape seen 30 times, reply 3,2 played 76%
eeeee
eeWBB
eeeWB
WeWeW
AN
32B9.
eeeee pro open shape seen 30 times, reply 3,4 played 63%
eeeee
eeWBB
BeeWW
eeeeB
AN
34B9:32B7.
eeeee pro open shape seen 30 times, reply 3,2 played 90%
eeeee
eeWBB
WeeWW
WeeeE
AN
32B9.
eeeee pro open shape seen 30 times, reply 2,3 played 83%
eeeee
eeWBB
WeBWB
eeBWW
AN
23B9.
eeeee pro open shape seen 30 times, reply 4,2 played 90%
eeeee
eeWBW
eeBWB
BeeWE
AN
42B9.
eeeee pro open shape seen 30 times, reply 4,2 played 96%
eeeee
eeWBW
eBeWB
WBeWB
AN
42B9.
eeeee pro open shape seen 30 times, reply 4,2 played 96%
eeeee
eeWBW
eBWWB
WWBBE
AN
42B9.
eeeee pro open shape seen 30 times, reply 2,4 played 86%
eeeee
eeWWe
eeBWe
eWBBE
AN
24B9.
eeeee pro open shape seen 30 times, reply 2,3 played 30%
eeeee
eeWWe
eBWBe
eeBWE
AN
23B8:15B8.
eeeee pro open shape seen 30 times, reply 5,3 played 70%
eeeee
eeWWe
WeeBe
eeeeB
AN
53B9.
eeeee pro open shape seen 30 times, reply 3,5 played 43%
eeeee
eeWWe
WeBWB
eeeBE
AN
35B8:24B8.
eeeee pro open shape seen 30 times, reply 2,4 played 93%
eeeee
eeWWW
eeBBB
eWeeE
AN
24B9.
eeeee pro open shape seen 30 times, reply 2,4 played 50%
eeeee
eeWWW
eeBBB
BeeeW
AN
24B9:23B9.
eeeee pro open shape seen 30 times, reply 3,4 played 40%
eeeee
eeWWW
eBeBB
WeeeE
AN
34B8:25B8.
eeeee pro open shape seen 30 times, reply 3,5 played 76%
eeeee
eeWWW
eBWBW
eeeBB
AN
35B9.
eeeee pro open shape seen 30 times, reply 3,2 played 70%
eeeee
eBWeB
eeeee
WeWeW
AN
32B9.
eeeee pro open shape seen 30 times, reply 2,2 played 43%
eeeee
eBWeB
eeeWW
eBeeE
AN
22B8:32B8.
eeeee pro open shape seen 30 times, reply 3,5 played 36%
eeeee
eBWeB
eeWee
eeeBE
AN
35B8.
eeeee pro open shape seen 30 times, reply 3,2 played 46%
eeeee
eBWeB
eeWee
eeWBE
AN
32B8:22B7.
eeeee pro open shape seen 30 times, reply 2,5 played 43%
eeeee
eBWeB
eWeBe
eeeBW
AN
25B8:34B8.
eeeee pro open shape seen 30 times, reply 4,4 played 93%
eeeee
eBWeB
eWBee
eeWeE
AN
44B9.
eeeee pro open shape seen 30 times, reply 1,3 played 40%
eeeee
eBWeB
BWWee
eeeeB
AN
13B8:22B8.
eeeee pro open shape seen 30 times, reply 2,2 played 80%
eeeee
eBWeB
BWWee
BeeeE
AN
22B9.
eeeee pro open shape seen 30 times, reply 2,5 played 73%
eeeee
eBWeW
BWeWe
eeeeE
AN
25B9:22B7.
eeeee pro open shape seen 30 times, reply 3,2 played 100%
eeeee
eBWBB
eBWWW
BWeeW
AN
32B9.
eeeee pro open shape seen 30 times, reply 2,2 played 26%
eeeee
eBWWe
eeeeB
eeeWB
AN
22B7.
eeeee pro open shape seen 30 times, reply 2,4 played 36%
eeeee
eBWWe
eeeeB
eeWeE
AN
24B8.
eeeee pro open shape seen 30 times, reply 2,2 played 63%
eeeee
eBWWe
eeeeB
eBeWE
AN
22B9.
eeeee pro open shape seen 30 times, reply 3,4 played 63%
eeeee
eBWWe
eeeBe
WeeeE
AN
34B9:24B8.
eeeee pro edge shape seen 30 times, reply 3,3 played 60%
eeeee
eWeee
eeBee
eeeeB
EN
33B9:24B8.
eeeee pro edge shape seen 30 times, reply 3,3 played 53%
eeeee
eWeee
eBWeW
eeBeE
EN
33B9:44B8.
eeeee pro edge shape seen 30 times, reply 2,5 played 90%
eeeee
eWeeW
eBWWB
eeBBB
EN
25B9.
eeeee pro edge shape seen 30 times, reply 3,4 played 53%
eeeee
eWeBe
eBeee
eWBeE
EN
34B9:14B8.
eeeee pro edge shape seen 30 times, reply 2,4 played 70%
eeeee
eWeBB
eeBeW
eWWeE
EN
24B9.
eeeee pro edge shape seen 30 times, reply 3,2 played 80%
eeeee
eWeBB
eWBeW
eBWWE
EN
32B9.
eeeee pro edge shape seen 30 times, reply 2,2 played 96%
eeeee
eWBee
eBWee
eeeBE
EN
22B9.
eeeee pro edge shape seen 30 times, reply 2,2 played 66%
eeeee
eWBBe
eeWee
eeeeW
EN
22B9:44B7.
eeeee pro edge shape seen 30 times, reply 3,2 played 100%
eeeee
eWBWW
eeWBe
eeeBE
EN
32B9.
eeeee pro open shape seen 30 times, reply 4,4 played 73%
eeeee
eWWeW
WBBee
BWeeE
AN
44B9.
eeeee pro edge shape seen 30 times, reply 4,2 played 60%
eeeee
eWWBe
eeBWW
eeBeE
EN
42B9.
eeeee pro open shape seen 30 times, reply 4,4 played 36%
eeeee
eWWWe
eeBee
eeBWE
AN
44B8.
eeeee pro open shape seen 30 times, reply 2,5 played 63%
eeeee
eWWWe
eeBWe
eeeBE
AN
25B9:35B8.
eeeee pro open shape seen 30 times, reply 3,4 played 60%
eeeee
eWWWe
eBeBB
eeeeE
AN
34B9.
eeeee pro open shape seen 30 times, reply 2,5 played 46%
eeeee
eWWWW
eBeBB
eeeeE
AN
25B8:34B8.
eeeee pro open shape seen 30 times, reply 3,2 played 43%
eeeee
BeWeB
eeeeB
eeeWW
AN
32B8.
eeeee pro open shape seen 30 times, reply 3,5 played 70%
eeeee
BBWeW
WWBee
BWeeE
AN
35B9:32B7.
eeeee pro open shape seen 30 times, reply 1,5 played 60%
eeeee
BWWeW
BBWee
eWeeE
AN
15B9:35B7.
eeeee pro edge shape seen 30 times, reply 1,5 played 100%
eeeee
Weeee
BWWWW
eBBWB
EN
15B9.
eeeee pro edge shape seen 30 times, reply 1,5 played 100%
eeeee
WeeeW
BWWee
eBBWW
EN
15B9.
eeeee pro edge shape seen 30 times, reply 1,5 played 100%
eeeee
WeeWW
BWWeB
eBBeB
EN
15B9.
eeeee pro open shape seen 30 times, reply 4,3 played 50%
eeeeB
eeWee
Weeee
eeeBE
AN
43B9.
eeeee pro open shape seen 30 times, reply 4,4 played 30%
eeeeB
eeWee
Weeee
eBeeE
AN
44B8.
eeeee pro open shape seen 30 times, reply 2,3 played 80%
eeeeB
eeWWB
eWBWB
eeBBW
AN
23B9.
eeeee pro edge shape seen 30 times, reply 2,4 played 53%
eeeeB
eWBee
eeWBB
eeeWE
EN
24B9:35B8.
eeeee pro open shape seen 30 times, reply 3,4 played 33%
eeeeB
eWWee
eBeee
eeeeE
AN
34B8.
eeeee pro edge shape seen 30 times, reply 2,5 played 40%
eeeeB
eWWWB
eBWBW
eeBBE
EN
25B8:14B8.
eeeee pro open shape seen 30 times, reply 2,4 played 66%
eeeeW
eeWee
eeBWW
BeeBB
AN
24B9.
eeeee pro open shape seen 30 times, reply 3,4 played 40%
eeeeW
eeWBW
eBeeB
eeeeB
AN
34B8:42B7.
eeeee pro open shape seen 30 times, reply 1,4 played 26%
eeeeW
eBWeW
eWeeW
eeeeE
AN
14B7:13B7.
eeeee pro edge shape seen 30 times, reply 2,5 played 93%
eeeeW
eWeeW
eBWWB
eeBBB
EN
25B9.
eeeee pro open shape seen 30 times, reply 2,4 played 60%
eeeeW
WeWeW
eeBee
eeeeE
AN
24B9.
eeeee pro open shape seen 30 times, reply 4,3 played 63%
eeeBe
eeWee
eeeBe
BWeeE
AN
43B9.
eeeee pro open shape seen 30 times, reply 1,2 played 36%
eeeBe
eeWee
eBeWe
BeeeE
AN
12B8.
eeeee pro open shape seen 30 times, reply 3,5 played 26%
eeeBe
eeWee
eBWee
eeeeE
AN
35B7.
eeeee pro open shape seen 30 times, reply 1,2 played 50%
eeeBe
eeWee
eBWee
eBeWE
AN
12B9.
eeeee pro open shape seen 30 times, reply 4,3 played 86%
eeeBe
eeWee
eWeBe
eeBeE
AN
43B9.
eeeee pro open shape seen 30 times, reply 4,3 played 36%
eeeBe
eeWee
Beeee
eeeeW
AN
43B8.
eeeee pro open shape seen 30 times, reply 4,3 played 63%
eeeBe
eeWee
BeBeW
eeeeE
AN
43B9.
eeeee pro open shape seen 30 times, reply 3,2 played 73%
eeeBe
eeWWB
eeeeW
BeeWE
AN
32B9.
eeeee pro open shape seen 30 times, reply 3,2 played 56%
eeeBe
eeWWB
eeeeW
WeeeE
AN
32B9.
eeeee pro open shape seen 30 times, reply 5,5 played 36%
eeeBe
eeWWB
eWWBe
eWBeE
AN
55B8:54B8.
eeeee pro open shape seen 30 times, reply 3,2 played 100%
eeeBe
eBWWB
eWWeB
eeeWE
AN
32B9.
eeeee pro edge shape seen 30 times, reply 1,5 played 80%
eeeBe
eWeee
eeWWW
eWBBB
EN
15B9.
eeeee pro edge shape seen 30 times, reply 2,2 played 76%
eeeBe
eWBee
eBWWe
eeeeE
EN
22B9.
eeeee pro open shape seen 30 times, reply 4,3 played 93%
eeeBe
eWWee
eeeBe
eWWBE
AN
43B9.
eeeee pro edge shape seen 30 times, reply 2,4 played 53%
eeeBe
eWWBe
eeBWW
eeBBW
EN
24B9:32B8.
eeeee pro open shape seen 30 times, reply 3,2 played 86%
eeeBe
BeWee
eeeWe
BeeeE
AN
32B9.
eeeee pro open shape seen 30 times, reply 3,2 played 73%
eeeBe
BBWee
WWeBe
eeeeE
AN
32B9.
eeeee pro open shape seen 30 times, reply 4,3 played 86%
eeeBe
WeWee
eeeBe
eeeBW
AN
43B9.
eeeee pro open shape seen 30 times, reply 3,1 played 50%
eeeBe
WeWee
eeWBB
eeeWE
AN
31B9:55B8.
eeeee pro open shape seen 30 times, reply 3,2 played 63%
eeeBB
eeWWe
eeeee
WeeeE
AN
32B9.
eeeee pro open shape seen 30 times, reply 3,2 played 66%
eeeBB
eeWWW
eeeee
BeeeW
AN
32B9.
eeeee pro open shape seen 30 times, reply 3,2 played 86%
eeeBB
eeWWW
WeeeB
eeeeE
AN
32B9.
eeeee pro open shape seen 30 times, reply 3,2 played 80%
eeeBB
eBWWe
eeeee
eWeWE
AN
32B9.
eeeee pro open shape seen 30 times, reply 3,4 played 43%
eeeWe
eeWee
eeeBe
WeeeE
AN
34B8.
eeeee pro open shape seen 30 times, reply 2,3 played 43%
eeeWe
eeWee
eeBWe
WeBWE
AN
23B8:24B8.
eeeee pro open shape seen 30 times, reply 4,4 played 96%
eeeWe
eeWBW
eeeeB
BeeBE
AN
44B9.
eeeee pro open shape seen 30 times, reply 3,2 played 50%
eeeWe
eBWee
eeBWe
eeeWE
AN
32B9:24B8.
eeeee pro edge shape seen 30 times, reply 3,5 played 100%
eeeWe
eWeWe
eBWBe
eeeeE
EN
35B9.
eeeee pro edge shape seen 30 times, reply 4,4 played 50%
eeeWe
eWBee
eeWeB
eeeeE
EN
44B9.
eeeee pro open shape seen 30 times, reply 5,2 played 73%
eeeWe
eWWBe
eeWBe
eeeeE
AN
52B9.
eeeee pro open shape seen 30 times, reply 2,5 played 73%
eeeWe
eWWWe
eBWBB
eeBeE
AN
25B9.
eeeee pro open shape seen 30 times, reply 4,4 played 50%
eeeWe
BeWBe
Beeee
BeeeE
AN
44B9.
eeeee pro open shape seen 30 times, reply 3,4 played 80%
eeeWe
WWWee
BBeBe
eeeeE
AN
34B9.
eeeee pro open shape seen 30 times, reply 4,4 played 86%
eeeWB
eWWBe
eWBee
eeeeE
AN
44B9.
eeeee pro open shape seen 30 times, reply 3,4 played 66%
eeeWW
eBWBW
eeeeB
eeeeB
AN
34B9.
eeeee pro open shape seen 30 times, reply 4,4 played 66%
eeeWW
eWWBe
eeBee
eeeeE
AN
44B9.
eeeee pro open shape seen 30 times, reply 2,3 played 76%
eeBee
eeWWe
eBeee
BBWeE
AN
23B9.
eeeee pro edge shape seen 30 times, reply 2,2 played 73%
eeBee
eWeee
eeWee
eeeeW
EN
22B9.
eeeee pro edge shape seen 30 times, reply 3,3 played 36%
eeBee
eWeee
eWBee
eeBeE
EN
33B8:22B8.
eeeee pro open shape seen 30 times, reply 2,4 played 100%
eeBeW
eeWee
WeBWW
eBWBE
AN
24B9.
eeeee pro edge shape seen 30 times, reply 2,2 played 93%
eeBBB
eWBWB
eeWWW
eeeeE
EN
22B9.
eeeee pro open shape seen 30 times, reply 2,2 played 26%
eeBWe
eeWBe
eeWee
WeeeE
AN
22B7.
eeeee pro open shape seen 30 times, reply 2,2 played 76%
eeBWe
eBWBe
eWWee
eeeeE
AN
22B9.
eeeee pro open shape seen 30 times, reply 4,3 played 50%
eeBWe
WeWee
eBeBe
eeeeE
AN
43B9:23B8.
eeeee pro edge shape seen 30 times, reply 2,2 played 83%
eeBWW
eWWBB
eeBee
eeeBE
EN
22B9.
eeeee pro edge shape seen 30 times, reply 4,2 played 40%
eeWee
eWBeB
eeeee
eeWeE
EN
42B8:22B8.
eeeee pro edge shape seen 30 times, reply 4,2 played 53%
eeWeB
eWBBe
eeWWW
eeeeE
EN
42B9:22B8.
eeeee pro open shape seen 30 times, reply 4,4 played 96%
eeWWe
WeWBW
BeBeB
eeeeE
AN
44B9.
eeeee pro open shape seen 30 times, reply 3,2 played 73%
eBeeB
BWWee
WBeee
WeeeE
AN
32B9.
eeeee pro open shape seen 30 times, reply 2,3 played 53%
eBeeW
eeWee
eeeee
WeeeE
AN
23B9:32B8.
eeeee pro open shape seen 30 times, reply 2,3 played 83%
eBeeW
eeWee
eBeee
BeeeE
AN
23B9.
eeeee pro open shape seen 30 times, reply 3,2 played 73%
eBeBe
eeWee
WeWeW
eeeeE
AN
32B9.
eeeee pro open shape seen 30 times, reply 3,2 played 93%
eBeBe
eeWeB
WeeWB
eeeeW
AN
32B9.
eeeee pro open shape seen 30 times, reply 2,3 played 93%
eBeWe
eeWee
eBeBe
BeeeE
AN
23B9.
eeeee pro edge shape seen 30 times, reply 4,4 played 80%
eBBBe
eWWBe
eeWee
eeeWE
EN
44B9.
eeeee pro corner shape seen 30 times, reply 3,2 played 90%
eWeee
eBWee
eeBWW
eeBBW
CN
32B9.
eeeee pro corner shape seen 30 times, reply 2,4 played 33%
eWeee
eBWWe
eeBee
eeBWW
CN
24B8:44B7.
eeeee pro corner shape seen 30 times, reply 1,2 played 100%
eWeee
eBWWe
eBBWe
eBWWE
CN
12B9.
eeeee pro corner shape seen 30 times, reply 2,4 played 90%
eWeee
eBWWB
eeBBW
eeeeW
CN
24B9.
eeeee pro edge shape seen 30 times, reply 3,3 played 83%
eWBee
WBeee
eWBBe
eWWeE
EN
33B9.
eeeeB pro open shape seen 30 times, reply 4,3 played 43%
eeeee
eeWee
eBWBe
WWBeE
AN
43B8:45B8.
eeeeB pro open shape seen 30 times, reply 4,4 played 60%
eeeee
eeWee
WWBee
WBeeE
AN
44B9.
eeeeB pro edge shape seen 30 times, reply 2,2 played 66%
eeeee
eWBee
eeWBe
eeWBE
EN
22B9:32B7.
eeeeB pro edge shape seen 30 times, reply 4,3 played 76%
eeWee
eWBee
eeeee
eeBeE
EN
43B9.
eeeWe pro edge shape seen 30 times, reply 2,5 played 73%
eeeee
eWeee
eBWee
eeeWE
EN
25B9.
eeeWe pro edge shape seen 30 times, reply 5,5 played 70%
eeeee
eWeWe
eeeee
eeBeE
EN
55B9.
eeBee pro edge shape seen 30 times, reply 2,2 played 93%
eeeee
eWBee
eWBee
eWBeE
EN
22B9.
eeeee pro open shape seen 29 times, reply 5,3 played 48%
eeeee
eeWee
eeeee
eWWeB
AN
53B8.
eeeee pro open shape seen 29 times, reply 2,3 played 31%
eeeee
eeWee
eeeeW
eBBBE
AN
23B8.
eeeee pro open shape seen 29 times, reply 3,4 played 31%
eeeee
eeWee
eeeBe
eWeWB
AN
34B8.
eeeee pro open shape seen 29 times, reply 3,4 played 31%
eeeee
eeWee
eeeBB
eWeeE
AN
34B8:52B7:42B7.
eeeee pro open shape seen 29 times, reply 2,4 played 79%
eeeee
eeWee
eeBeW
eeWeW
AN
24B9.
eeeee pro open shape seen 29 times, reply 2,4 played 72%
eeeee
eeWee
eeBWW
WeeeB
AN
24B9.
eeeee pro open shape seen 29 times, reply 4,3 played 58%
eeeee
eeWee
eeWBe
eeBBE
AN
43B9:25B7.
eeeee pro open shape seen 29 times, reply 4,3 played 51%
eeeee
eeWee
eeWBe
eWeeB
AN
43B9.
eeeee pro open shape seen 29 times, reply 2,3 played 75%
eeeee
eeWee
eBeeW
eeBBW
AN
23B9.
eeeee pro open shape seen 29 times, reply 2,3 played 41%
eeeee
eeWee
eBBWe
eeWeE
AN
23B8:43B8.
eeeee pro open shape seen 29 times, reply 2,3 played 62%
eeeee
eeWee
eBWeW
eBWBW
AN
23B9.
eeeee pro open shape seen 29 times, reply 2,3 played 58%
eeeee
eeWee
eBWeW
BeeeE
AN
23B9.
eeeee pro open shape seen 29 times, reply 4,3 played 48%
eeeee
eeWee
eWBeB
BWBeE
AN
43B8.
eeeee pro open shape seen 29 times, reply 2,3 played 51%
eeeee
eeWee
BeeeW
WBBeE
AN
23B9.
eeeee pro open shape seen 29 times, reply 2,4 played 96%
eeeee
eeWee
BeBWW
eeWBW
AN
24B9.
eeeee pro open shape seen 29 times, reply 1,5 played 37%
eeeee
eeWee
WeeeW
eeBeE
AN
15B8.
eeeee pro open shape seen 29 times, reply 4,3 played 31%
eeeee
eeWeB
eeBWe
eWWBB
AN
43B8.
eeeee pro open shape seen 29 times, reply 3,5 played 58%
eeeee
eeWeB
eeWBW
eeeBE
AN
35B9:43B8.
eeeee pro open shape seen 29 times, reply 3,4 played 68%
eeeee
eeWeB
eBeBe
eeeeB
AN
34B9.
eeeee pro open shape seen 29 times, reply 3,4 played 51%
eeeee
eeWeB
BBeee
WeeeE
AN
34B9.
eeeee pro open shape seen 29 times, reply 4,4 played 51%
eeeee
eeWeW
eeeeB
eBeeE
AN
44B9.
eeeee pro open shape seen 29 times, reply 2,4 played 75%
eeeee
eeWeW
eeeWB
eeWBE
AN
24B9.
eeeee pro open shape seen 29 times, reply 4,3 played 75%
eeeee
eeWeW
eeWBB
eeeBE
AN
43B9.
eeeee pro open shape seen 29 times, reply 5,5 played 58%
eeeee
eeWeW
eBWBe
eWBWE
AN
55B9:43B7.
eeeee pro open shape seen 29 times, reply 2,3 played 55%
eeeee
eeWeW
BeBWe
eeeBW
AN
23B9.
eeeee pro open shape seen 29 times, reply 4,2 played 41%
eeeee
eeWBe
eeeee
eWeWB
AN
42B8:32B8.
eeeee pro open shape seen 29 times, reply 3,2 played 48%
eeeee
eeWBe
eeeee
WWeWE
AN
32B8:42B7.
eeeee pro open shape seen 29 times, reply 3,2 played 72%
eeeee
eeWBe
eeeeW
eWWWB
AN
32B9.
eeeee pro open shape seen 29 times, reply 4,2 played 44%
eeeee
eeWBe
eeeWB
BBeWW
AN
42B8:53B7.
eeeee pro open shape seen 29 times, reply 2,4 played 96%
eeeee
eeWBe
eeBWe
WeBWW
AN
24B9.
eeeee pro open shape seen 29 times, reply 4,5 played 89%
eeeee
eeWBe
eeBWB
eBWeW
AN
45B9.
eeeee pro open shape seen 29 times, reply 2,4 played 44%
eeeee
eeWBe
eeBWB
eWeWB
AN
24B8.
eeeee pro open shape seen 29 times, reply 2,4 played 93%
eeeee
eeWBe
eeBWW
BBWeE
AN
24B9.
eeeee pro open shape seen 29 times, reply 4,2 played 82%
eeeee
eeWBe
eeWee
WeWBB
AN
42B9.
eeeee pro open shape seen 29 times, reply 4,2 played 58%
eeeee
eeWBe
eeWeB
eeWeB
AN
42B9:32B8.
eeeee pro open shape seen 29 times, reply 3,2 played 48%
eeeee
eeWBe
eeWBe
eWBWB
AN
32B8:42B8.
eeeee pro open shape seen 29 times, reply 3,2 played 48%
eeeee
eeWBe
eeWBe
BeBWW
AN
32B8:42B8.
eeeee pro open shape seen 29 times, reply 4,2 played 31%
eeeee
eeWBe
eeWBW
BeWBB
AN
42B8.
eeeee pro open shape seen 29 times, reply 4,2 played 68%
eeeee
eeWBe
eeWBW
BBWBB
AN
42B9.
eeeee pro open shape seen 29 times, reply 4,2 played 51%
eeeee
eeWBe
eeWWB
eBeWB
AN
42B9.
eeeee pro open shape seen 29 times, reply 3,4 played 44%
eeeee
eeWBe
eBeWe
eBeeE
AN
34B8.
eeeee pro open shape seen 29 times, reply 4,2 played 48%
eeeee
eeWBe
eBeWB
WBeWB
AN
42B8:34B8.
eeeee pro open shape seen 29 times, reply 3,2 played 34%
eeeee
eeWBe
eBBWB
eWWWE
AN
32B8:23B8.
eeeee pro open shape seen 29 times, reply 3,4 played 44%
eeeee
eeWBe
eWeee
eeeBW
AN
34B8.
eeeee pro open shape seen 29 times, reply 2,3 played 58%
eeeee
eeWBe
eWBWW
eWBBW
AN
23B9.
eeeee pro open shape seen 29 times, reply 3,2 played 41%
eeeee
eeWBe
Weeee
eeWBE
AN
32B8:34B8.
eeeee pro open shape seen 29 times, reply 2,3 played 72%
eeeee
eeWBe
WeBWB
eeBWW
AN
23B9.
eeeee pro open shape seen 29 times, reply 2,3 played 79%
eeeee
eeWBe
WeBWW
eeeeE
AN
23B9.
eeeee pro open shape seen 29 times, reply 2,3 played 82%
eeeee
eeWBe
WBWBW
eBBWE
AN
23B9.
eeeee pro open shape seen 29 times, reply 3,2 played 82%
eeeee
eeWBB
eeeWB
eBWeW
AN
32B9.
eeeee pro open shape seen 29 times, reply 3,2 played 93%
eeeee
eeWBB
eeeWB
eWWeW
AN
32B9.
eeeee pro open shape seen 29 times, reply 3,2 played 75%
eeeee
eeWBB
eeeWB
WeeWE
AN
32B9.
eeeee pro open shape seen 29 times, reply 2,4 played 86%
eeeee
eeWBB
eeBWB
eWBWB
AN
24B9.
eeeee pro open shape seen 29 times, reply 2,3 played 62%
eeeee
eeWBB
eBBWB
BWWWW
AN
23B9:32B7.
eeeee pro open shape seen 29 times, reply 3,2 played 37%
eeeee
eeWBB
eBWWB
eWBBW
AN
32B8:15B8.
eeeee pro open shape seen 29 times, reply 3,2 played 86%
eeeee
eeWBB
WeeWe
eeeeW
AN
32B9.
eeeee pro open shape seen 29 times, reply 4,2 played 89%
eeeee
eeWBW
eeWWB
eWBBB
AN
42B9.
eeeee pro open shape seen 29 times, reply 5,3 played 58%
eeeee
eeWWe
eeeBe
eWWeB
AN
53B9:34B8.
eeeee pro open shape seen 29 times, reply 2,4 played 68%
eeeee
eeWWe
eeeBW
eBeBB
AN
24B9.
eeeee pro open shape seen 29 times, reply 2,4 played 65%
eeeee
eeWWe
eeBBW
eWeeE
AN
24B9.
eeeee pro open shape seen 29 times, reply 2,4 played 86%
eeeee
eeWWe
eeBWB
eWBWW
AN
24B9.
eeeee pro open shape seen 29 times, reply 5,3 played 62%
eeeee
eeWWe
eeWBB
WeeeE
AN
53B9.
eeeee pro open shape seen 29 times, reply 3,4 played 48%
eeeee
eeWWe
eBeBe
BeeeE
AN
34B8.
eeeee pro open shape seen 29 times, reply 2,3 played 86%
eeeee
eeWWe
eBWBB
eBBWE
AN
23B9.
eeeee pro open shape seen 29 times, reply 2,5 played 72%
eeeee
eeWWe
eWBeW
eeeBW
AN
25B9.
eeeee pro open shape seen 29 times, reply 1,5 played 41%
eeeee
eeWWe
BWeWe
eBWeE
AN
15B8:13B8.
eeeee pro open shape seen 29 times, reply 5,3 played 51%
eeeee
eeWWe
WeeBB
WeeeE
AN
53B9:34B7.
eeeee pro open shape seen 29 times, reply 5,4 played 51%
eeeee
eeWWe
WWBee
BBBeB
AN
54B9:22B8.
eeeee pro open shape seen 29 times, reply 2,4 played 62%
eeeee
eeWWB
eeeBW
eBeBB
AN
24B9.
eeeee pro open shape seen 29 times, reply 2,3 played 55%
eeeee
eeWWW
eeBBe
BeeeE
AN
23B9.
eeeee pro open shape seen 29 times, reply 2,4 played 89%
eeeee
eeWWW
eeBWB
eWBBE
AN
24B9.
eeeee pro open shape seen 29 times, reply 2,3 played 89%
eeeee
eeWWW
eWBWB
eWBeB
AN
23B9.
eeeee pro open shape seen 29 times, reply 2,4 played 58%
eeeee
eeWWW
WeBWB
eeeBB
AN
24B9.
eeeee pro open shape seen 29 times, reply 4,3 played 62%
eeeee
eBWeB
eeWBW
eeeBE
AN
43B9.
eeeee pro open shape seen 29 times, reply 3,2 played 44%
eeeee
eBWeB
eBWee
BWWeE
AN
32B8.
eeeee pro open shape seen 29 times, reply 3,2 played 58%
eeeee
eBWeB
WeWee
eeeeB
AN
32B9.
eeeee pro open shape seen 29 times, reply 3,2 played 51%
eeeee
eBWeW
eeeWe
eeBWE
AN
32B9:22B7.
eeeee pro open shape seen 29 times, reply 3,2 played 55%
eeeee
eBWBe
eBWWW
eeeeE
AN
32B9:22B8.
eeeee pro open shape seen 29 times, reply 3,2 played 96%
eeeee
eBWBB
eeWWe
WeeeE
AN
32B9.
eeeee pro open shape seen 29 times, reply 3,2 played 96%
eeeee
eBWBB
WeWWe
eeeeE
AN
32B9.
eeeee pro open shape seen 29 times, reply 4,2 played 79%
eeeee
eBWBW
eeeWB
BeeeE
AN
42B9.
eeeee pro open shape seen 29 times, reply 2,2 played 65%
eeeee
eBWWe
eeeee
eeBeE
AN
22B9.
eeeee pro open shape seen 29 times, reply 2,2 played 68%
eeeee
eBWWe
eeeee
eBeWE
AN
22B9.
eeeee pro open shape seen 29 times, reply 2,2 played 65%
eeeee
eBWWe
eeeee
BBWeE
AN
22B9.
eeeee pro open shape seen 29 times, reply 2,2 played 41%
eeeee
eBWWe
eeeeB
eWeWE
AN
22B8.
eeeee pro open shape seen 29 times, reply 2,2 played 41%
eeeee
eBWWe
eWeee
eeeBE
AN
22B8.
eeeee pro open shape seen 29 times, reply 2,2 played 82%
eeeee
eBWWe
BWeee
WWeeE
AN
22B9.
eeeee pro open shape seen 29 times, reply 1,4 played 34%
eeeee
eBWWW
eWBeB
eeBeE
AN
14B8:13B7.
eeeee pro edge shape seen 29 times, reply 3,4 played 79%
eeeee
eWeee
eBeee
eWBeE
EN
34B9.
eeeee pro edge shape seen 29 times, reply 3,3 played 62%
eeeee
eWeee
eWBee
eBeBE
EN
33B9:35B8.
eeeee pro edge shape seen 29 times, reply 2,4 played 55%
eeeee
eWeeW
eeBee
eeeBB
EN
24B9:33B8.
eeeee pro edge shape seen 29 times, reply 2,2 played 72%
eeeee
eWeBe
eeeee
eWBBE
EN
22B9.
eeeee pro edge shape seen 29 times, reply 2,2 played 82%
eeeee
eWBee
eBWWe
eeeeE
EN
22B9.
eeeee pro edge shape seen 29 times, reply 2,2 played 79%
eeeee
eWBee
eWBeB
eeeeE
EN
22B9.
eeeee pro edge shape seen 29 times, reply 3,2 played 55%
eeeee
eWBee
eWWBB
eBBWW
EN
32B9:22B8.
eeeee pro edge shape seen 29 times, reply 2,2 played 68%
eeeee
eWBeB
eeWeB
eeeWB
EN
22B9.
eeeee pro edge shape seen 29 times, reply 2,2 played 100%
eeeee
eWBBB
eBWWe
eWeeE
EN
22B9.
eeeee pro edge shape seen 29 times, reply 2,2 played 72%
eeeee
eWBBB
eWBWW
eeWeE
EN
22B9.
eeeee pro edge shape seen 29 times, reply 2,4 played 93%
eeeee
eWWee
eeBBe
eBWBB
EN
24B9.
eeeee pro open shape seen 29 times, reply 1,3 played 41%
eeeee
eWWeW
eBeee
BeeeE
AN
13B8:44B8.
eeeee pro open shape seen 29 times, reply 3,4 played 65%
eeeee
BeWeB
eeeeB
BeeeE
AN
34B9.
eeeee pro open shape seen 29 times, reply 4,5 played 37%
eeeee
BeWeW
eeeWB
eeeeB
AN
45B8.
eeeee pro open shape seen 29 times, reply 3,2 played 62%
eeeee
BeWBB
eeeWW
eeeWB
AN
32B9.
eeeee pro open shape seen 29 times, reply 2,4 played 44%
eeeee
BeWWB
eeBWB
eeeBW
AN
24B8:35B8.
eeeee pro open shape seen 29 times, reply 2,3 played 51%
eeeee
BeWWW
eeBBB
eeeeW
AN
23B9:24B8.
eeeee pro edge shape seen 29 times, reply 1,5 played 93%
eeeee
WeWee
BWeee
eBWWW
EN
15B9.
eeeee pro open shape seen 29 times, reply 4,3 played 31%
eeeeB
eeWee
eeeee
WeeBE
AN
43B8.
eeeee pro open shape seen 29 times, reply 3,2 played 82%
eeeeB
eeWBe
eWeWB
eeeWE
AN
32B9.
eeeee pro open shape seen 29 times, reply 3,5 played 100%
eeeeB
eeWWB
eBWBW
eeeBE
AN
35B9.
eeeee pro open shape seen 29 times, reply 2,2 played 51%
eeeeB
eBWee
WBWee
BWeeE
AN
22B9.
eeeee pro open shape seen 29 times, reply 3,2 played 89%
eeeeB
eBWBe
WWWWB
eeeeW
AN
32B9.
eeeee pro edge shape seen 29 times, reply 3,4 played 72%
eeeeB
eWWWB
eBeBW
eeeBW
EN
34B9.
eeeee pro open shape seen 29 times, reply 2,2 played 86%
eeeeB
WBWee
BWeee
eeeeE
AN
22B9.
eeeee pro open shape seen 29 times, reply 2,3 played 55%
eeeeW
eeWee
eBeee
eeeeW
AN
23B9.
eeeee pro open shape seen 29 times, reply 3,4 played 48%
eeeeW
eeWee
eBeee
eeeWW
AN
34B8:23B8.
eeeee pro open shape seen 29 times, reply 2,3 played 55%
eeeeW
eeWee
eWBee
WBeeE
AN
23B9.
eeeee pro open shape seen 29 times, reply 3,5 played 96%
eeeeW
eeWee
eWBWe
eeeBB
AN
35B9.
eeeee pro open shape seen 29 times, reply 2,4 played 34%
eeeeW
eeWee
WeBWe
eeeeE
AN
24B8.
eeeee pro open shape seen 29 times, reply 1,4 played 31%
eeeeW
eBWee
eWBee
eeeeE
AN
14B8.
eeeee pro open shape seen 29 times, reply 3,2 played 37%
eeeeW
eBWee
BWeee
BWeeE
AN
32B8:22B7.
eeeee pro open shape seen 29 times, reply 2,4 played 34%
eeeeW
eBWWB
eeWBe
eeeeB
AN
24B8.
eeeee pro open shape seen 29 times, reply 1,3 played 48%
eeeeW
eWWee
eBBeW
eeeeE
AN
13B8.
eeeee pro open shape seen 29 times, reply 2,4 played 58%
eeeeW
eWWWe
eeBBe
eeeeE
AN
24B9.
eeeee pro open shape seen 29 times, reply 1,2 played 27%
eeeBe
eeWee
eBeWe
eeeWB
AN
12B7.
eeeee pro open shape seen 29 times, reply 4,3 played 51%
eeeBe
eeWee
eBWBe
WeBWE
AN
43B9:25B8.
eeeee pro open shape seen 29 times, reply 4,3 played 68%
eeeBe
eeWee
BeeBe
eeeeB
AN
43B9.
eeeee pro open shape seen 29 times, reply 3,2 played 31%
eeeBe
eeWWB
eeeBW
BeeBW
AN
32B8:24B7.
eeeee pro open shape seen 29 times, reply 3,2 played 86%
eeeBe
eBWee
eeWee
eeeeW
AN
32B9.
eeeee pro open shape seen 29 times, reply 3,2 played 96%
eeeBe
eBWee
eeWee
eeeWE
AN
32B9.
eeeee pro open shape seen 29 times, reply 3,2 played 100%
eeeBe
eBWee
eBWBe
WWeeE
AN
32B9.
eeeee pro open shape seen 29 times, reply 3,2 played 89%
eeeBe
eBWee
BWWee
eeeeE
AN
32B9.
eeeee pro open shape seen 29 times, reply 3,5 played 72%
eeeBe
eBWeB
eeWBW
eeeeW
AN
35B9.
eeeee pro open shape seen 29 times, reply 3,4 played 82%
eeeBe
BeWWB
BeeBW
eeeeE
AN
34B9.
eeeee pro open shape seen 29 times, reply 3,2 played 96%
eeeBe
BBWeB
WWWee
eeeeW
AN
32B9.
eeeee pro open shape seen 29 times, reply 3,2 played 37%
eeeBB
eeWeW
BeeeW
eeeeE
AN
32B8.
eeeee pro edge shape seen 29 times, reply 3,2 played 100%
eeeBB
eWBWe
eeWee
eeeeE
EN
32B9.
eeeee pro open shape seen 29 times, reply 3,2 played 96%
eeeBB
BBWeW
WWWeW
eeeeE
AN
32B9.
eeeee pro open shape seen 29 times, reply 4,5 played 44%
eeeBW
eWWWB
eeWBe
eeeeE
AN
45B8.
eeeee pro open shape seen 29 times, reply 3,2 played 37%
eeeWe
eeWBe
eeeee
BeWeE
AN
32B8:44B8.
eeeee pro open shape seen 29 times, reply 4,4 played 55%
eeeWe
eeWBe
eeeee
BBeeE
AN
44B9.
eeeee pro open shape seen 29 times, reply 2,2 played 51%
eeeWe
eBWee
eBWee
eBWeE
AN
22B9.
eeeee pro edge shape seen 29 times, reply 2,5 played 79%
eeeWe
eWBBB
eeWWe
eeBeW
EN
25B9.
eeeee pro edge shape seen 29 times, reply 3,2 played 89%
eeeWe
eWBWe
eBWBe
eeWBE
EN
32B9.
eeeee pro open shape seen 29 times, reply 4,4 played 89%
eeeWe
eWWee
eBBeW
eeeBB
AN
44B9.
eeeee pro edge shape seen 29 times, reply 5,3 played 31%
eeeWe
eWWBe
eeBee
eeeBE
EN
53B8:52B7.
eeeee pro open shape seen 29 times, reply 4,5 played 34%
eeeWe
eWWBB
eeBWe
eeeeE
AN
45B8.
eeeee pro open shape seen 29 times, reply 3,2 played 37%
eeeWB
eeWBe
eeeee
WeeeE
AN
32B8:44B7.
eeeee pro open shape seen 29 times, reply 4,4 played 51%
eeeWW
eeWBB
eeWee
BWWBE
AN
44B9:32B8.
eeeee pro open shape seen 29 times, reply 2,3 played 75%
eeBee
eeWWe
BeBWe
eeBWE
AN
23B9.
eeeee pro open shape seen 29 times, reply 2,2 played 75%
eeBee
eBWeB
eeWeB
eeeWW
AN
22B9.
eeeee pro open shape seen 29 times, reply 2,2 played 48%
eeBee
eBWBB
eWeWe
eeWeE
AN
22B8:12B7.
eeeee pro edge shape seen 29 times, reply 3,3 played 58%
eeBee
eWeee
eeeee
eeeeW
EN
33B9:22B7.
eeeee pro edge shape seen 29 times, reply 2,2 played 62%
eeBee
eWeee
eeBee
eeeeE
EN
22B9:33B8.
eeeee pro edge shape seen 29 times, reply 3,3 played 89%
eeBee
eWeWe
eBWee
eeeeE
EN
33B9.
eeeee pro open shape seen 29 times, reply 4,2 played 93%
eeBeB
eWWBW
eeeWe
eeWeW
AN
42B9.
eeeee pro open shape seen 29 times, reply 2,2 played 86%
eeBBe
eeWWe
BBWee
eWeeE
AN
22B9.
eeeee pro edge shape seen 29 times, reply 2,2 played 100%
eeBBe
eWWBW
eBBWB
eWWWE
EN
22B9.
eeeee pro edge shape seen 29 times, reply 2,2 played 89%
eeBBB
eWeeW
eeWee
eeeeE
EN
22B9.
eeeee pro open shape seen 29 times, reply 4,3 played 86%
eeBWe
eWWee
eeeBe
BeBeE
AN
43B9.
eeeee pro open shape seen 29 times, reply 5,2 played 41%
eeBWe
eWWBe
Weeee
eeBeE
AN
52B8:41B8.
eeeee pro edge shape seen 29 times, reply 3,4 played 96%
eeWee
eWeee
eBeWe
eeBWE
EN
34B9.
eeeee pro edge shape seen 29 times, reply 3,4 played 100%
eeWee
eWBWW
eBeBB
eeeeE
EN
34B9.
eeeee pro open shape seen 29 times, reply 3,5 played 72%
eeWeW
BBWee
eWBeB
eeeeE
AN
35B9.
eeeee pro edge shape seen 29 times, reply 3,3 played 68%
eeWBB
eWeBe
eeeee
eeeBE
EN
33B9.
eeeee pro edge shape seen 29 times, reply 1,3 played 100%
eBeee
eWWWW
eBBBe
eeeeE
EN
13B9.
eeeee pro open shape seen 29 times, reply 3,2 played 93%
eBeeB
BeWee
eeeee
WeWeE
AN
32B9.
eeeee pro open shape seen 29 times, reply 2,3 played 51%
eBeWe
eeWee
eeBWe
BeeBE
AN
23B9.
eeeee pro edge shape seen 29 times, reply 2,4 played 89%
eBWee
eWBWe
eeBWe
eeeWE
EN
24B9.
eeeee pro corner shape seen 29 times, reply 1,2 played 100%
eWeee
eBWWe
eeBeW
eBeeW
CN
12B9.
eeeee pro corner shape seen 29 times, reply 1,4 played 100%
eWeee
eBWWW
eWBWB
eBBBE
CN
14B9.
eeeee pro edge shape seen 29 times, reply 4,2 played 100%
eWBeB
WeWWB
eWBBW
eeeeE
EN
42B9.
eeeee pro corner shape seen 29 times, reply 1,4 played 93%
WeeeW
BWWWB
eBBBB
eeeeE
CN
14B9.
eeeeB pro open shape seen 29 times, reply 4,4 played 96%
eeeee
eeWee
WWBee
BBWeE
AN
44B9.
eeeeB pro open shape seen 29 times, reply 2,2 played 55%
eeBBW
eeWWe
eeeee
WeeeE
AN
22B9:23B7.
eeeeW pro open shape seen 29 times, reply 4,4 played 58%
eeeee
eeWee
WWBee
eBeeE
AN
44B9.
eeeeW pro edge shape seen 29 times, reply 2,4 played 93%
eeWWB
eWBBe
eeeee
eeeBE
EN
24B9.
eeeBe pro edge shape seen 29 times, reply 2,2 played 96%
eeBee
eWBWe
eeWee
eeeWE
EN
22B9.
eeeBe pro edge shape seen 29 times, reply 5,3 played 82%
eeWBe
eWBWe
eeeee
eeWeE
EN
53B9.
eeeBB pro edge shape seen 29 times, reply 2,2 played 86%
eeBeW
eWeWe
eeeee
eeeWE
EN
22B9.
eeeWe pro edge shape seen 29 times, reply 5,5 played 34%
eeeee
eWWee
eBeee
eeBeE
EN
55B8:13B8.
eeeWe pro edge shape seen 29 times, reply 4,3 played 100%
eeWBB
eWBee
eeWBe
eeWBE
EN
43B9.
eeeWe pro edge shape seen 29 times, reply 3,2 played 96%
eWeee
WeWBe
eWBee
eeBeE
EN
32B9.
eeBee pro edge shape seen 29 times, reply 2,5 played 86%
eeeee
eWeee
eBWWe
eeBeE
EN
25B9.
eeBee pro edge shape seen 29 times, reply 2,4 played 96%
eBeWe
eWeWe
eeBWW
eeBBW
EN
24B9.
eeBee pro edge shape seen 29 times, reply 2,1 played 93%
eBWWe
eWeee
eeeee
eeWWE
EN
21B9.
eeBBW pro edge shape seen 29 times, reply 2,5 played 72%
eeBWe
eWBWe
eBWWe
eeBWE
EN
25B9:22B7.
eBeBW pro corner shape seen 29 times, reply 1,3 played 58%
WWWBe
eBWBB
eBBWW
eBWeE
CN
13B9:31B8.
eeeee pro open shape seen 28 times, reply 1,4 played 50%
eeeee
eeWee
eeeeW
BWWWB
AN
14B9.
eeeee pro open shape seen 28 times, reply 4,3 played 82%
eeeee
eeWee
eeeBe
eWBBE
AN
43B9.
eeeee pro open shape seen 28 times, reply 2,3 played 53%
eeeee
eeWee
eeBeW
WeeBW
AN
23B9:24B8.
eeeee pro open shape seen 28 times, reply 4,3 played 57%
eeeee
eeWee
eeWBe
BBBWB
AN
43B9.
eeeee pro open shape seen 28 times, reply 4,3 played 82%
eeeee
eeWee
eeWBW
BeWBB
AN
43B9.
eeeee pro open shape seen 28 times, reply 2,3 played 71%
eeeee
eeWee
eBWeW
eBBeB
AN
23B9.
eeeee pro open shape seen 28 times, reply 5,2 played 32%
eeeee
eeWee
eWeeB
eeeBE
AN
52B8:42B7.
eeeee pro open shape seen 28 times, reply 5,2 played 35%
eeeee
eeWee
eWeeB
WeeeE
AN
52B8.
eeeee pro open shape seen 28 times, reply 5,3 played 53%
eeeee
eeWee
BeeWB
eeWBE
AN
53B9.
eeeee pro open shape seen 28 times, reply 3,4 played 32%
eeeee
eeWeB
eeeeB
WeeeE
AN
34B8.
eeeee pro open shape seen 28 times, reply 4,4 played 75%
eeeee
eeWeB
eeeeW
eWBBB
AN
44B9.
eeeee pro open shape seen 28 times, reply 4,3 played 28%
eeeee
eeWeB
eeeeW
BeWeW
AN
43B7.
eeeee pro open shape seen 28 times, reply 3,4 played 57%
eeeee
eeWeB
eBeBe
eWBeE
AN
34B9.
eeeee pro open shape seen 28 times, reply 2,3 played 42%
eeeee
eeWeB
eBeWe
eeeeW
AN
23B8.
eeeee pro open shape seen 28 times, reply 2,3 played 67%
eeeee
eeWeB
eBWee
eBWBB
AN
23B9.
eeeee pro open shape seen 28 times, reply 4,2 played 46%
eeeee
eeWeW
eeeee
eWeBB
AN
42B8.
eeeee pro open shape seen 28 times, reply 2,4 played 35%
eeeee
eeWeW
eeBBW
eeeWB
AN
24B8:43B8.
eeeee pro open shape seen 28 times, reply 2,3 played 60%
eeeee
eeWeW
eBeWe
eeeeE
AN
23B9.
eeeee pro open shape seen 28 times, reply 2,3 played 42%
eeeee
eeWeW
eBWeW
eeBeB
AN
23B8.
eeeee pro open shape seen 28 times, reply 2,5 played 32%
eeeee
eeWeW
eBWeW
eeBeW
AN
25B8:23B7.
eeeee pro open shape seen 28 times, reply 2,3 played 89%
eeeee
eeWeW
WeeBe
eBeeW
AN
23B9.
eeeee pro open shape seen 28 times, reply 3,5 played 46%
eeeee
eeWeW
WWBeW
BBeeE
AN
35B8.
eeeee pro open shape seen 28 times, reply 3,2 played 46%
eeeee
eeWBe
eeeee
eBWeW
AN
32B8.
eeeee pro open shape seen 28 times, reply 4,2 played 28%
eeeee
eeWBe
eeeee
BWWeW
AN
42B7.
eeeee pro open shape seen 28 times, reply 3,2 played 35%
eeeee
eeWBe
eeeee
BWWWW
AN
32B8:42B7.
eeeee pro open shape seen 28 times, reply 2,3 played 71%
eeeee
eeWBe
eeBWW
eBeBE
AN
23B9.
eeeee pro open shape seen 28 times, reply 4,2 played 39%
eeeee
eeWBe
eeWee
WeeeW
AN
42B8.
eeeee pro open shape seen 28 times, reply 4,2 played 42%
eeeee
eeWBe
eeWeB
WeeeE
AN
42B8.
eeeee pro open shape seen 28 times, reply 4,2 played 46%
eeeee
eeWBe
eeWBe
eWeWW
AN
42B8:32B7.
eeeee pro open shape seen 28 times, reply 4,2 played 78%
eeeee
eeWBe
eeWBe
BeWeB
AN
42B9.
eeeee pro open shape seen 28 times, reply 4,2 played 60%
eeeee
eeWBe
eeWWB
eWBBE
AN
42B9.
eeeee pro open shape seen 28 times, reply 4,2 played 64%
eeeee
eeWBe
eBBWB
BeWWW
AN
42B9.
eeeee pro open shape seen 28 times, reply 3,2 played 35%
eeeee
eeWBe
eBWee
eBWBB
AN
32B8:23B8.
eeeee pro open shape seen 28 times, reply 4,2 played 71%
eeeee
eeWBe
eBWBe
eWWBE
AN
42B9.
eeeee pro open shape seen 28 times, reply 4,2 played 42%
eeeee
eeWBe
eBWBW
eeBWE
AN
42B8.
eeeee pro open shape seen 28 times, reply 4,4 played 60%
eeeee
eeWBe
eWeeW
eeeeE
AN
44B9.
eeeee pro open shape seen 28 times, reply 4,2 played 57%
eeeee
eeWBe
BeeWB
eeWeW
AN
42B9.
eeeee pro open shape seen 28 times, reply 3,4 played 32%
eeeee
eeWBe
BeeWB
BeeWB
AN
34B8.
eeeee pro open shape seen 28 times, reply 2,3 played 32%
eeeee
eeWBe
BeBWe
WeeeE
AN
23B8.
eeeee pro open shape seen 28 times, reply 4,2 played 42%
eeeee
eeWBe
BeWBe
eeWWE
AN
42B8:32B7.
eeeee pro open shape seen 28 times, reply 3,4 played 39%
eeeee
eeWBB
eeeWB
eBeWW
AN
34B8:32B8.
eeeee pro open shape seen 28 times, reply 3,4 played 57%
eeeee
eeWBB
eBeWe
eeeeW
AN
34B9.
eeeee pro open shape seen 28 times, reply 3,4 played 71%
eeeee
eeWBB
eBeWW
eeeeB
AN
34B9.
eeeee pro open shape seen 28 times, reply 3,2 played 53%
eeeee
eeWBB
BeWWB
eeeeE
AN
32B9.
eeeee pro open shape seen 28 times, reply 2,3 played 82%
eeeee
eeWBB
WeBWe
eeBWE
AN
23B9.
eeeee pro open shape seen 28 times, reply 2,3 played 92%
eeeee
eeWBB
WBBWW
BWWeE
AN
23B9.
eeeee pro open shape seen 28 times, reply 4,2 played 46%
eeeee
eeWBW
eeWWB
eeBBE
AN
42B8.
eeeee pro open shape seen 28 times, reply 4,2 played 57%
eeeee
eeWBW
eeWWB
eeBBB
AN
42B9.
eeeee pro open shape seen 28 times, reply 4,2 played 85%
eeeee
eeWBW
eBWWB
WWBBW
AN
42B9.
eeeee pro open shape seen 28 times, reply 5,2 played 42%
eeeee
eeWBW
BeWeB
eeeeE
AN
52B8.
eeeee pro open shape seen 28 times, reply 5,3 played 50%
eeeee
eeWWe
eeeBe
WeeeE
AN
53B9.
eeeee pro open shape seen 28 times, reply 5,2 played 35%
eeeee
eeWWe
eeBBW
BeBWW
AN
52B8:23B8.
eeeee pro open shape seen 28 times, reply 2,4 played 92%
eeeee
eeWWe
eeBBW
WeeeW
AN
24B9.
eeeee pro open shape seen 28 times, reply 5,3 played 89%
eeeee
eeWWe
eeWBB
WWBeE
AN
53B9.
eeeee pro open shape seen 28 times, reply 2,3 played 67%
eeeee
eeWWe
eWBee
BeBeE
AN
23B9.
eeeee pro open shape seen 28 times, reply 1,4 played 46%
eeeee
eeWWe
eWBee
WBeeE
AN
14B8.
eeeee pro open shape seen 28 times, reply 1,4 played 39%
eeeee
eeWWe
eWBeW
eeeeE
AN
14B8:25B7.
eeeee pro open shape seen 28 times, reply 2,5 played 46%
eeeee
eeWWe
eWBWe
eeBeE
AN
25B8:23B8.
eeeee pro open shape seen 28 times, reply 2,4 played 92%
eeeee
eeWWe
BeBWe
eBWBE
AN
24B9.
eeeee pro open shape seen 28 times, reply 2,3 played 60%
eeeee
eeWWB
WeBBW
eeeeE
AN
23B9.
eeeee pro open shape seen 28 times, reply 2,3 played 100%
eeeee
eeWWW
eeBBB
eBeeB
AN
23B9.
eeeee pro open shape seen 28 times, reply 3,5 played 82%
eeeee
eeWWW
eBWBB
eeeeE
AN
35B9.
eeeee pro open shape seen 28 times, reply 3,4 played 64%
eeeee
eBWeB
eeeBe
eeWWW
AN
34B9:32B8.
eeeee pro open shape seen 28 times, reply 3,4 played 46%
eeeee
eBWeW
eeeeW
eeeeW
AN
34B8:22B8.
eeeee pro open shape seen 28 times, reply 2,4 played 75%
eeeee
eBWeW
eeeWe
eeeeB
AN
24B9.
eeeee pro open shape seen 28 times, reply 2,4 played 57%
eeeee
eBWWe
eeeee
eeeBE
AN
24B9.
eeeee pro open shape seen 28 times, reply 3,4 played 67%
eeeee
eBWWe
eeeBe
eeeeW
AN
34B9.
eeeee pro open shape seen 28 times, reply 2,4 played 100%
eeeee
eBWWe
eeBWe
eBWeE
AN
24B9.
eeeee pro edge shape seen 28 times, reply 3,4 played 85%
eeeee
eWeee
eeeee
eBeWE
EN
34B9.
eeeee pro edge shape seen 28 times, reply 3,3 played 35%
eeeee
eWeee
eeeBe
eeeeB
EN
33B8.
eeeee pro edge shape seen 28 times, reply 3,3 played 89%
eeeee
eWeee
eeWBe
eWBWW
EN
33B9.
eeeee pro edge shape seen 28 times, reply 4,4 played 96%
eeeee
eWeeW
eBWee
eWBeE
EN
44B9.
eeeee pro edge shape seen 28 times, reply 2,4 played 42%
eeeee
eWeWe
eeWBW
eeBBE
EN
24B8:53B7.
eeeee pro edge shape seen 28 times, reply 4,5 played 28%
eeeee
eWeWe
eBWeW
eeBeE
EN
45B7.
eeeee pro edge shape seen 28 times, reply 2,5 played 42%
eeeee
eWeWe
eBWWe
eeBWB
EN
25B8.
eeeee pro edge shape seen 28 times, reply 1,5 played 100%
eeeee
eWeWW
eBWWB
eWBWE
EN
15B9.
eeeee pro edge shape seen 28 times, reply 2,2 played 64%
eeeee
eWBee
eWeBe
eeeBE
EN
22B9.
eeeee pro edge shape seen 28 times, reply 3,2 played 53%
eeeee
eWBee
eWBeB
eWWBE
EN
32B9:22B8.
eeeee pro edge shape seen 28 times, reply 2,2 played 100%
eeeee
eWBeB
eeeBW
eeWWE
EN
22B9.
eeeee pro edge shape seen 28 times, reply 2,2 played 85%
eeeee
eWBBe
eeWee
eWeeE
EN
22B9.
eeeee pro edge shape seen 28 times, reply 2,2 played 100%
eeeee
eWBBe
eBWBe
eWWBE
EN
22B9.
eeeee pro edge shape seen 28 times, reply 2,5 played 50%
eeeee
eWBBe
eBWWe
eeBeW
EN
25B9:22B8.
eeeee pro open shape seen 28 times, reply 4,4 played 53%
eeeee
eWWeB
eeBee
BBeeE
AN
44B9:43B8.
eeeee pro open shape seen 28 times, reply 4,3 played 39%
eeeee
eWWeB
eeBee
WeeeE
AN
43B8:44B7.
eeeee pro open shape seen 28 times, reply 4,4 played 67%
eeeee
eWWeB
eWBee
eeeeE
AN
44B9.
eeeee pro open shape seen 28 times, reply 2,5 played 53%
eeeee
eWWeW
eeeBe
eeeeE
AN
25B9.
eeeee pro open shape seen 28 times, reply 5,5 played 39%
eeeee
eWWWe
eeBeW
eeeeE
AN
55B8.
eeeee pro open shape seen 28 times, reply 1,4 played 35%
eeeee
eWWWe
eBBeW
eeeeE
AN
14B8:13B8.
eeeee pro open shape seen 28 times, reply 5,4 played 100%
eeeee
eWWWB
eWBBe
eBWWB
AN
54B9.
eeeee pro open shape seen 28 times, reply 1,4 played 39%
eeeee
BWWWW
eBeBW
eeeBB
AN
14B8.
eeeee pro edge shape seen 28 times, reply 1,2 played 89%
eeeee
WBBee
eWeBe
eeWBE
EN
12B9.
eeeee pro open shape seen 28 times, reply 3,5 played 100%
eeeee
WWWWW
BWBWB
eBeBE
AN
35B9.
eeeee pro open shape seen 28 times, reply 1,3 played 39%
eeeeB
eeWee
eeeee
BeeWE
AN
13B8.
eeeee pro open shape seen 28 times, reply 3,4 played 67%
eeeeB
eeWee
eeeBB
eBBWW
AN
34B9.
eeeee pro open shape seen 28 times, reply 4,4 played 78%
eeeeB
eeWee
WWBee
eBeeE
AN
44B9.
eeeee pro open shape seen 28 times, reply 3,2 played 46%
eeeeB
eeWeW
WeeeW
eeeeE
AN
32B8:42B8.
eeeee pro open shape seen 28 times, reply 4,2 played 96%
eeeeB
eeWBW
eBBWe
eBWWE
AN
42B9.
eeeee pro open shape seen 28 times, reply 4,2 played 100%
eeeeB
eeWBW
eWeWB
eeeWB
AN
42B9.
eeeee pro open shape seen 28 times, reply 4,2 played 96%
eeeeB
eeWBW
BeeWW
eeeeE
AN
42B9.
eeeee pro open shape seen 28 times, reply 3,2 played 42%
eeeeB
eBWee
WWBee
eeeeE
AN
32B8.
eeeee pro open shape seen 28 times, reply 3,2 played 82%
eeeeB
BBWee
WWWee
eeeeE
AN
32B9.
eeeee pro open shape seen 28 times, reply 2,5 played 28%
eeeeW
eeWee
eBWBe
eeBWE
AN
25B7.
eeeee pro open shape seen 28 times, reply 1,4 played 60%
eeeeW
eeWee
eWBWe
eBBWE
AN
14B9:23B8.
eeeee pro open shape seen 28 times, reply 3,4 played 78%
eeeeW
eeWeW
eBeBB
eeeeW
AN
34B9.
eeeee pro open shape seen 28 times, reply 4,2 played 32%
eeeeW
eeWBe
eBeee
eeeeE
AN
42B8:44B7:34B7.
eeeee pro open shape seen 28 times, reply 2,3 played 100%
eeeeW
eeWWe
eBWBB
eBBWW
AN
23B9.
eeeee pro open shape seen 28 times, reply 4,5 played 64%
eeeeW
BeWBW
eeeWB
eeeeB
AN
45B9.
eeeee pro open shape seen 28 times, reply 3,4 played 82%
eeeeW
BeWWe
eeeBB
eeeeE
AN
34B9.
eeeee pro open shape seen 28 times, reply 2,4 played 42%
eeeeW
BeWWe
eeBee
eeeeE
AN
24B8:44B7.
eeeee pro open shape seen 28 times, reply 3,2 played 46%
eeeBe
eeWee
eeeee
WeeWE
AN
32B8:43B8.
eeeee pro open shape seen 28 times, reply 3,4 played 46%
eeeBe
eeWee
eBeBe
eeBWE
AN
34B8.
eeeee pro open shape seen 28 times, reply 4,3 played 75%
eeeBe
eeWee
BeeeW
eeeeW
AN
43B9.
eeeee pro open shape seen 28 times, reply 4,4 played 100%
eeeBe
eBWee
WWBee
BBWeE
AN
44B9.
eeeee pro open shape seen 28 times, reply 3,2 played 89%
eeeBe
eBWeB
eeeWe
eeBWE
AN
32B9.
eeeee pro edge shape seen 28 times, reply 2,2 played 96%
eeeBe
eWBee
eWBWB
eeWBB
EN
22B9.
eeeee pro edge shape seen 28 times, reply 3,2 played 67%
eeeBe
eWBWe
eWWBe
eWBBE
EN
32B9:53B8.
eeeee pro edge shape seen 28 times, reply 3,5 played 71%
eeeBe
eWWee
eWBBe
eBeeE
EN
35B9.
eeeee pro edge shape seen 28 times, reply 2,4 played 46%
eeeBe
eWWBe
eeBWe
eeBWE
EN
24B8.
eeeee pro open shape seen 28 times, reply 4,3 played 89%
eeeBe
WeWee
eeeee
eWeBE
AN
43B9.
eeeee pro open shape seen 28 times, reply 4,3 played 60%
eeeBe
WeWee
eeeBe
eeeeW
AN
43B9.
eeeee pro open shape seen 28 times, reply 4,3 played 96%
eeeBe
WeWee
eWBee
WeeBE
AN
43B9.
eeeee pro open shape seen 28 times, reply 3,2 played 64%
eeeBB
eeWWW
BeeeB
eeeeE
AN
32B9.
eeeee pro open shape seen 28 times, reply 3,2 played 53%
eeeBB
eBWeW
eWeee
eeeeE
AN
32B9.
eeeee pro open shape seen 28 times, reply 3,2 played 89%
eeeBB
eBWWW
eeeee
eeeeB
AN
32B9.
eeeee pro edge shape seen 28 times, reply 3,4 played 78%
eeeBB
eWBWW
eeeee
eeWeE
EN
34B9.
eeeee pro open shape seen 28 times, reply 3,4 played 64%
eeeBB
BeWWB
eeeBW
eeeeE
AN
34B9.
eeeee pro open shape seen 28 times, reply 4,5 played 71%
eeeBW
eWWBW
eeeWB
eeeeB
AN
45B9.
eeeee pro edge shape seen 28 times, reply 4,1 played 57%
eeeBW
eWWWB
eeBBe
eeeeE
EN
41B9.
eeeee pro open shape seen 28 times, reply 3,4 played 78%
eeeWe
eeWee
eBeBe
WeeeE
AN
34B9.
eeeee pro open shape seen 28 times, reply 3,5 played 78%
eeeWe
eeWee
eWBeB
eeeeE
AN
35B9.
eeeee pro open shape seen 28 times, reply 4,4 played 35%
eeeWe
eeWBe
eeeee
BeeBE
AN
44B8:34B7.
eeeee pro open shape seen 28 times, reply 5,2 played 28%
eeeWe
eeWBe
Weeee
WeeeE
AN
52B7.
eeeee pro open shape seen 28 times, reply 3,2 played 85%
eeeWe
eeWBB
eeWee
BeeeE
AN
32B9.
eeeee pro open shape seen 28 times, reply 5,3 played 100%
eeeWB
eWWBe
eeeWB
eeeeB
AN
53B9.
eeeee pro open shape seen 28 times, reply 2,2 played 82%
eeBee
eeWee
BBWeW
eWeeE
AN
22B9.
eeeee pro edge shape seen 28 times, reply 2,5 played 100%
eeBee
eWeWW
eBWWB
eeBBE
EN
25B9.
eeeee pro edge shape seen 28 times, reply 4,2 played 53%
eeBee
eWWBe
eWBee
eWBeB
EN
42B9.
eeeee pro edge shape seen 28 times, reply 2,2 played 100%
eeBeB
WBWeB
eWBBe
eWWBE
EN
22B9.
eeeee pro open shape seen 28 times, reply 4,3 played 46%
eeBeW
eeWee
eeeBe
WeeeE
AN
43B8:23B8.
eeeee pro open shape seen 28 times, reply 2,2 played 60%
eeBeW
eeWee
BBWee
eWeeE
AN
22B9.
eeeee pro open shape seen 28 times, reply 2,3 played 92%
eeBBe
eeWWe
eBeee
BeWeE
AN
23B9.
eeeee pro edge shape seen 28 times, reply 2,2 played 85%
eeBBe
eWeWe
eeWee
eWBWW
EN
22B9.
eeeee pro open shape seen 28 times, reply 4,4 played 92%
eeBWe
eeWBW
eeeeB
BeeeE
AN
44B9.
eeeee pro open shape seen 28 times, reply 4,4 played 100%
eeBWe
eeWBW
BeeeB
eeeeE
AN
44B9.
eeeee pro edge shape seen 28 times, reply 2,4 played 60%
eeBWe
eWWBB
eeBee
eeeBE
EN
24B9.
eeeee pro open shape seen 28 times, reply 4,4 played 96%
eeBWe
eWWBW
eeeee
eeeeB
AN
44B9.
eeeee pro edge shape seen 28 times, reply 4,2 played 35%
eeWee
eWeee
eeeBe
eeWeE
EN
42B8.
eeeee pro edge shape seen 28 times, reply 4,5 played 39%
eeWee
eWeeB
eWBee
eBeeE
EN
45B8:35B8.
eeeee pro edge shape seen 28 times, reply 4,2 played 53%
eeWee
eWBBe
eeeee
eWeWE
EN
42B9:24B7.
eeeee pro edge shape seen 28 times, reply 2,2 played 75%
eeWee
eWBBe
eeWeB
eeeWW
EN
22B9.
eeeee pro edge shape seen 28 times, reply 3,4 played 100%
eeWee
eWBWW
eeeBB
eeBeW
EN
34B9.
eeeee pro open shape seen 28 times, reply 4,1 played 28%
eeWBe
eWWWB
BBWWB
eWBBB
AN
41B7:31B7.
eeeee pro edge shape seen 28 times, reply 1,5 played 100%
eeWWe
eWBBW
eBBWW
eWWBW
EN
15B9.
eeeee pro open shape seen 28 times, reply 4,5 played 100%
eeWWe
eWWBe
eeBWe
BeBeE
AN
45B9.
eeeee pro open shape seen 28 times, reply 3,2 played 60%
eBeeB
eeWee
Weeee
WeeeE
AN
32B9:23B7.
eeeee pro open shape seen 28 times, reply 2,3 played 82%
eBeeW
eeWee
eBeWe
eeeeE
AN
23B9.
eeeee pro open shape seen 28 times, reply 2,3 played 64%
eBeBe
eeWee
eBeWe
BeeeE
AN
23B9.
eeeee pro open shape seen 28 times, reply 2,3 played 42%
eBeBe
eeWee
eWBWe
eeBWE
AN
23B8:25B8.
eeeee pro edge shape seen 28 times, reply 4,2 played 85%
eBWee
eWeee
eeeWe
eeWeE
EN
42B9.
eeeee pro edge shape seen 28 times, reply 3,2 played 64%
eWeee
WBBBB
eWWWW
eeeeE
EN
32B9.
eeeee pro open shape seen 28 times, reply 3,4 played 85%
WeeWW
eeWBB
eeeee
eeeeB
AN
34B9.
eeeeB pro open shape seen 28 times, reply 4,4 played 78%
eeeee
eeWee
eWBee
WeeeE
AN
44B9.
eeeeB pro open shape seen 28 times, reply 1,5 played 46%
eWeee
BWWWW
eBWBB
eeBeE
AN
15B8:14B8.
eeeeW pro edge shape seen 28 times, reply 3,2 played 85%
eeeee
eWBeB
eBWeW
eeWeE
EN
32B9.
eeeBe pro edge shape seen 28 times, reply 2,2 played 100%
eeeee
eWBBe
eeWBe
eeWBE
EN
22B9.
eeeBB pro edge shape seen 28 times, reply 5,3 played 100%
eeWBW
eWBWe
eeeee
eeWeE
EN
53B9.
eeeWe pro edge shape seen 28 times, reply 2,4 played 67%
eeeee
eWeBW
eeeBW
eeBWW
EN
24B9:32B8.
eeeWe pro edge shape seen 28 times, reply 2,2 played 92%
eeeee
eWBBe
eeWee
eeeWE
EN
22B9.
eeeWe pro edge shape seen 28 times, reply 3,3 played 71%
eeBWe
eWeWe
eBWee
eeBBE
EN
33B9.
eeeWB pro edge shape seen 28 times, reply 3,5 played 92%
eeWeW
eWeBe
eWBee
eBeeE
EN
35B9.
eeBee pro edge shape seen 28 times, reply 4,2 played 50%
eeeee
eWBee
eeWBB
eeWWW
EN
42B9:22B8.
eeBee pro edge shape seen 28 times, reply 2,5 played 60%
eeeee
eWWee
eBBWe
eeWBB
EN
25B9:54B8.
eeBBe pro edge shape seen 28 times, reply 2,2 played 96%
eeWWB
eWWBB
eBBWB
eWWWE
EN
22B9.
eeWee pro edge shape seen 28 times, reply 2,2 played 89%
eeeee
eWBBe
eeWWB
eeWBE
EN
22B9.
eeWWB pro edge shape seen 28 times, reply 1,5 played 100%
eeWBe
eWWBe
eBWBe
eWBWE
EN
15B9.
eeeee pro open shape seen 27 times, reply 2,3 played 33%
eeeee
eeWee
eeeee
eBeWB
AN
23B8.
eeeee pro open shape seen 27 times, reply 2,3 played 44%
eeeee
eeWee
eeeeW
eBBeW
AN
23B8.
eeeee pro open shape seen 27 times, reply 1,3 played 44%
eeeee
eeWee
eeeeW
BeWWB
AN
13B8.
eeeee pro open shape seen 27 times, reply 2,3 played 48%
eeeee
eeWee
eeeWe
BeBeE
AN
23B8.
eeeee pro open shape seen 27 times, reply 5,4 played 74%
eeeee
eeWee
eeeWe
BWWBB
AN
54B9.
eeeee pro open shape seen 27 times, reply 4,3 played 48%
eeeee
eeWee
eeBee
eWeeB
AN
43B8:24B8.
eeeee pro open shape seen 27 times, reply 2,3 played 44%
eeeee
eeWee
eeBee
BeeeW
AN
23B8:44B8.
eeeee pro open shape seen 27 times, reply 4,3 played 40%
eeeee
eeWee
eeBWe
BeeBB
AN
43B8:24B7.
eeeee pro open shape seen 27 times, reply 2,4 played 81%
eeeee
eeWee
eeBWB
eWBBW
AN
24B9.
eeeee pro open shape seen 27 times, reply 2,3 played 62%
eeeee
eeWee
eeBWW
BeBBW
AN
23B9.
eeeee pro open shape seen 27 times, reply 2,3 played 55%
eeeee
eeWee
eBeeB
eeBBW
AN
23B9.
eeeee pro open shape seen 27 times, reply 2,3 played 81%
eeeee
eeWee
eBeBe
eeBeE
AN
23B9.
eeeee pro open shape seen 27 times, reply 3,4 played 66%
eeeee
eeWee
eBeBB
eWBeW
AN
34B9.
eeeee pro open shape seen 27 times, reply 2,3 played 40%
eeeee
eeWee
eBeWB
eeeWE
AN
23B8:12B8.
eeeee pro open shape seen 27 times, reply 2,3 played 74%
eeeee
eeWee
eBeWW
eeeWB
AN
23B9.
eeeee pro open shape seen 27 times, reply 2,5 played 44%
eeeee
eeWee
eBWeW
WeBWE
AN
25B8:23B8.
eeeee pro open shape seen 27 times, reply 2,3 played 44%
eeeee
eeWee
eBWBe
BeBWB
AN
23B8:43B7.
eeeee pro open shape seen 27 times, reply 2,3 played 81%
eeeee
eeWee
eBWBB
eBWBW
AN
23B9.
eeeee pro open shape seen 27 times, reply 4,3 played 100%
eeeee
eeWee
eBWBW
eeWBE
AN
43B9.
eeeee pro open shape seen 27 times, reply 4,3 played 88%
eeeee
eeWee
eBWBW
eBWBE
AN
43B9.
eeeee pro open shape seen 27 times, reply 2,3 played 40%
eeeee
eeWee
eWBWW
eBBWB
AN
23B8:15B7.
eeeee pro open shape seen 27 times, reply 3,4 played 33%
eeeee
eeWee
BeeeB
eeeBW
AN
34B8.
eeeee pro open shape seen 27 times, reply 2,3 played 92%
eeeee
eeWee
BeBWW
eeBBW
AN
23B9.
eeeee pro open shape seen 27 times, reply 3,4 played 59%
eeeee
eeWeB
eeeBe
eeWBB
AN
34B9.
eeeee pro open shape seen 27 times, reply 3,4 played 37%
eeeee
eeWeB
eeeBe
eBeeE
AN
34B8.
eeeee pro open shape seen 27 times, reply 3,4 played 33%
eeeee
eeWeB
eeeBe
BeeeE
AN
34B8.
eeeee pro open shape seen 27 times, reply 5,1 played 44%
eeeee
eeWeB
eeeBe
BWWBW
AN
51B8:13B8.
eeeee pro open shape seen 27 times, reply 2,4 played 55%
eeeee
eeWeB
eeBWW
eeeBE
AN
24B9.
eeeee pro open shape seen 27 times, reply 3,5 played 59%
eeeee
eeWeB
eWBee
eeeeB
AN
35B9.
eeeee pro open shape seen 27 times, reply 3,2 played 29%
eeeee
eeWeB
eWBee
eWeeE
AN
32B7.
eeeee pro open shape seen 27 times, reply 2,4 played 81%
eeeee
eeWeW
eeBee
eWBWW
AN
24B9.
eeeee pro open shape seen 27 times, reply 2,4 played 96%
eeeee
eeWeW
eeBWe
eBWBB
AN
24B9.
eeeee pro open shape seen 27 times, reply 2,4 played 100%
eeeee
eeWeW
eeBWe
eBWBW
AN
24B9.
eeeee pro open shape seen 27 times, reply 2,4 played 85%
eeeee
eeWeW
eeBWe
eWBWE
AN
24B9.
eeeee pro open shape seen 27 times, reply 2,3 played 70%
eeeee
eeWeW
eBeee
eeeBB
AN
23B9.
eeeee pro open shape seen 27 times, reply 2,3 played 55%
eeeee
eeWeW
eBeeW
eeBeW
AN
23B9:12B7.
eeeee pro open shape seen 27 times, reply 3,5 played 51%
eeeee
eeWeW
eBWee
eeeeB
AN
35B9.
eeeee pro open shape seen 27 times, reply 1,2 played 29%
eeeee
eeWeW
Beeee
eeeWE
AN
12B7.
eeeee pro open shape seen 27 times, reply 4,4 played 66%
eeeee
eeWeW
WWBee
BBeeW
AN
44B9.
eeeee pro open shape seen 27 times, reply 3,2 played 70%
eeeee
eeWBe
eeeWB
eBWWB
AN
32B9.
eeeee pro open shape seen 27 times, reply 2,3 played 48%
eeeee
eeWBe
eeBWW
BeBWE
AN
23B8.
eeeee pro open shape seen 27 times, reply 2,4 played 88%
eeeee
eeWBe
eeBWW
BBWBE
AN
24B9.
eeeee pro open shape seen 27 times, reply 2,4 played 92%
eeeee
eeWBe
eeBWW
WWWBE
AN
24B9.
eeeee pro open shape seen 27 times, reply 3,2 played 55%
eeeee
eeWBe
eeWBe
eWeBE
AN
32B9.
eeeee pro open shape seen 27 times, reply 3,2 played 44%
eeeee
eeWBe
eeWBe
BBWeE
AN
32B8:42B8.
eeeee pro open shape seen 27 times, reply 4,2 played 70%
eeeee
eeWBe
eeWBW
BeWBW
AN
42B9.
eeeee pro open shape seen 27 times, reply 4,2 played 48%
eeeee
eeWBe
eeWBW
WWBWE
AN
42B8.
eeeee pro open shape seen 27 times, reply 3,4 played 51%
eeeee
eeWBe
eBeee
eeeWB
AN
34B9.
eeeee pro open shape seen 27 times, reply 3,4 played 74%
eeeee
eeWBe
eBeee
eBWeW
AN
34B9.
eeeee pro open shape seen 27 times, reply 3,2 played 70%
eeeee
eeWBe
eBeee
WWWeW
AN
32B9.
eeeee pro open shape seen 27 times, reply 3,4 played 48%
eeeee
eeWBe
eBeeB
eeWWW
AN
34B8:32B8.
eeeee pro open shape seen 27 times, reply 3,2 played 44%
eeeee
eeWBe
eBWBe
eWBBE
AN
32B8:15B7.
eeeee pro open shape seen 27 times, reply 4,2 played 70%
eeeee
eeWBe
eBWBe
WWeeE
AN
42B9.
eeeee pro open shape seen 27 times, reply 2,5 played 62%
eeeee
eeWBe
eBWBW
WeBWW
AN
25B9.
eeeee pro open shape seen 27 times, reply 4,2 played 40%
eeeee
eeWBe
eWeee
WBBeE
AN
42B8.
eeeee pro open shape seen 27 times, reply 3,2 played 40%
eeeee
eeWBe
Beeee
eeWBB
AN
32B8:42B7.
eeeee pro open shape seen 27 times, reply 3,2 played 59%
eeeee
eeWBe
BeeWe
eWeeE
AN
32B9.
eeeee pro open shape seen 27 times, reply 2,3 played 48%
eeeee
eeWBe
BeBWW
eeBeE
AN
23B8.
eeeee pro open shape seen 27 times, reply 4,2 played 70%
eeeee
eeWBe
BeWWB
eeWBB
AN
42B9.
eeeee pro open shape seen 27 times, reply 4,2 played 77%
eeeee
eeWBe
WeeWB
eeWeB
AN
42B9.
eeeee pro open shape seen 27 times, reply 2,3 played 81%
eeeee
eeWBe
WeBWW
eeeBW
AN
23B9.
eeeee pro open shape seen 27 times, reply 3,2 played 48%
eeeee
eeWBe
WWeee
eBBeE
AN
32B8:42B7.
eeeee pro open shape seen 27 times, reply 3,4 played 62%
eeeee
eeWBB
eeeWW
WeeeB
AN
34B9.
eeeee pro open shape seen 27 times, reply 2,4 played 81%
eeeee
eeWBB
eeBWW
eBWWE
AN
24B9.
eeeee pro open shape seen 27 times, reply 3,2 played 59%
eeeee
eeWBB
eeWWB
BeeeE
AN
32B9.
eeeee pro open shape seen 27 times, reply 3,4 played 40%
eeeee
eeWBB
eBeWB
eeeWE
AN
34B8:32B7.
eeeee pro open shape seen 27 times, reply 3,2 played 44%
eeeee
eeWBB
eBBWB
eBWWW
AN
32B8:23B8.
eeeee pro open shape seen 27 times, reply 3,2 played 51%
eeeee
eeWBB
BeBWe
eeBWE
AN
32B9:23B7.
eeeee pro open shape seen 27 times, reply 4,2 played 92%
eeeee
eeWBW
eeeWB
eWeeB
AN
42B9.
eeeee pro open shape seen 27 times, reply 4,2 played 100%
eeeee
eeWBW
eeeWB
WeeeE
AN
42B9.
eeeee pro open shape seen 27 times, reply 4,2 played 85%
eeeee
eeWBW
eeeWB
WeeeW
AN
42B9.
eeeee pro open shape seen 27 times, reply 4,2 played 100%
eeeee
eeWBW
eeeWB
WWeWB
AN
42B9.
eeeee pro open shape seen 27 times, reply 2,4 played 92%
eeeee
eeWBW
eeBWe
eWBBW
AN
24B9.
eeeee pro open shape seen 27 times, reply 4,2 played 92%
eeeee
eeWBW
eeWWB
eeeeB
AN
42B9.
eeeee pro open shape seen 27 times, reply 4,2 played 37%
eeeee
eeWBW
BeBWW
eeBBE
AN
42B8:23B8.
eeeee pro open shape seen 27 times, reply 5,3 played 85%
eeeee
eeWWe
eeWBB
eeWBE
AN
53B9.
eeeee pro open shape seen 27 times, reply 2,5 played 88%
eeeee
eeWWe
eWBBe
eeeeB
AN
25B9.
eeeee pro open shape seen 27 times, reply 2,3 played 55%
eeeee
eeWWe
BeBee
eeeWE
AN
23B9:44B7.
eeeee pro open shape seen 27 times, reply 5,5 played 59%
eeeee
eeWWe
BeWBW
eeBBE
AN
55B9.
eeeee pro open shape seen 27 times, reply 2,4 played 66%
eeeee
eeWWe
WeBeB
eeeeE
AN
24B9.
eeeee pro open shape seen 27 times, reply 2,3 played 66%
eeeee
eeWWe
WBWBe
eeBWE
AN
23B9.
eeeee pro open shape seen 27 times, reply 5,5 played 81%
eeeee
eeWWB
eeWBB
WeeWE
AN
55B9.
eeeee pro open shape seen 27 times, reply 2,4 played 77%
eeeee
eeWWW
eeBBe
WeeeE
AN
24B9.
eeeee pro open shape seen 27 times, reply 2,4 played 77%
eeeee
eeWWW
eeBBB
WeeeW
AN
24B9.
eeeee pro open shape seen 27 times, reply 2,3 played 44%
eeeee
eeWWW
eBWBe
eeBBE
AN
23B8:15B7.
eeeee pro open shape seen 27 times, reply 1,5 played 66%
eeeee
eeWWW
eBWBB
eWBWE
AN
15B9.
eeeee pro open shape seen 27 times, reply 1,4 played 66%
eeeee
eeWWW
eWBBB
eBeeE
AN
14B9.
eeeee pro open shape seen 27 times, reply 3,4 played 40%
eeeee
eBWeB
eeeee
eeeeB
AN
34B8:32B8.
eeeee pro open shape seen 27 times, reply 3,2 played 81%
eeeee
eBWeB
eeeee
WeWeB
AN
32B9.
eeeee pro open shape seen 27 times, reply 3,2 played 92%
eeeee
eBWeB
eeeeB
eeWeE
AN
32B9.
eeeee pro open shape seen 27 times, reply 3,5 played 100%
eeeee
eBWeB
eWBWe
eeeBE
AN
35B9.
eeeee pro open shape seen 27 times, reply 2,2 played 44%
eeeee
eBWeB
BWeee
BWeeW
AN
22B8.
eeeee pro open shape seen 27 times, reply 3,4 played 29%
eeeee
eBWeW
eeeee
eBWeE
AN
34B7:22B7.
eeeee pro open shape seen 27 times, reply 3,2 played 55%
eeeee
eBWBe
eeWBW
eeWWB
AN
32B9.
eeeee pro open shape seen 27 times, reply 3,2 played 92%
eeeee
eBWBe
eeWWB
eBeBW
AN
32B9.
eeeee pro open shape seen 27 times, reply 3,2 played 59%
eeeee
eBWBe
eBWeW
eeeWE
AN
32B9:22B8.
eeeee pro open shape seen 27 times, reply 3,2 played 77%
eeeee
eBWBB
eeeWe
eeeeE
AN
32B9.
eeeee pro open shape seen 27 times, reply 3,2 played 81%
eeeee
eBWBB
eeWeW
eeeeW
AN
32B9.
eeeee pro open shape seen 27 times, reply 3,2 played 100%
eeeee
eBWBB
eeWBW
eWeWW
AN
32B9.
eeeee pro open shape seen 27 times, reply 3,2 played 92%
eeeee
eBWBB
eeWWW
eeeeB
AN
32B9.
eeeee pro open shape seen 27 times, reply 3,2 played 92%
eeeee
eBWBB
eBWeW
eBWeE
AN
32B9.
eeeee pro open shape seen 27 times, reply 2,4 played 96%
eeeee
eBWWe
eeeBW
WeeBE
AN
24B9.
eeeee pro edge shape seen 27 times, reply 2,4 played 81%
eeeee
eWeee
eeBee
eeeWE
EN
24B9.
eeeee pro edge shape seen 27 times, reply 2,4 played 55%
eeeee
eWeee
eeBeB
eeeeE
EN
24B9:33B8.
eeeee pro edge shape seen 27 times, reply 3,3 played 85%
eeeee
eWeee
eBWeW
eeBeW
EN
33B9.
eeeee pro edge shape seen 27 times, reply 3,3 played 85%
eeeee
eWeee
eBWeW
eBWeE
EN
33B9.
eeeee pro edge shape seen 27 times, reply 2,2 played 51%
eeeee
eWBee
eeeee
eWeeE
EN
22B9.
eeeee pro edge shape seen 27 times, reply 2,2 played 88%
eeeee
eWBee
eeeee
eWBBB
EN
22B9.
eeeee pro edge shape seen 27 times, reply 3,2 played 96%
eeeee
eWBee
eWeee
WBBeE
EN
32B9.
eeeee pro edge shape seen 27 times, reply 2,2 played 96%
eeeee
eWBeB
eeeBW
eeWWW
EN
22B9.
eeeee pro edge shape seen 27 times, reply 2,2 played 59%
eeeee
eWBBe
eeWeW
eeeeE
EN
22B9:44B8.
eeeee pro edge shape seen 27 times, reply 2,2 played 100%
eeeee
eWBBe
eeWBe
eeWWW
EN
22B9.
eeeee pro edge shape seen 27 times, reply 2,4 played 33%
eeeee
eWWee
eeBeW
eeeBB
EN
24B8:43B7:25B7.
eeeee pro edge shape seen 27 times, reply 1,5 played 92%
eeeee
eWWee
eBBWe
eWWBW
EN
15B9.
eeeee pro edge shape seen 27 times, reply 2,5 played 70%
eeeee
eWWBe
eWBee
eeeBE
EN
25B9.
eeeee pro edge shape seen 27 times, reply 2,4 played 48%
eeeee
eWWBB
eeBWe
eeBWE
EN
24B8.
eeeee pro open shape seen 27 times, reply 1,4 played 40%
eeeee
eWWWB
eBBeB
eeeeE
AN
14B8.
eeeee pro open shape seen 27 times, reply 5,5 played 66%
eeeee
eWWWB
BeeBe
eeBeE
AN
55B9.
eeeee pro open shape seen 27 times, reply 3,4 played 44%
eeeee
BeWeB
eeeBe
WeeeE
AN
34B8.
eeeee pro open shape seen 27 times, reply 5,1 played 29%
eeeee
BeWeB
eeWBe
eeeeE
AN
51B7.
eeeee pro open shape seen 27 times, reply 3,2 played 62%
eeeee
BeWBB
eeBWW
eeeeE
AN
32B9.
eeeee pro open shape seen 27 times, reply 3,2 played 92%
eeeee
BBWeW
BWeee
WWeeE
AN
32B9.
eeeee pro edge shape seen 27 times, reply 1,5 played 96%
eeeee
Weeee
BWWWe
eBeeB
EN
15B9.
eeeee pro edge shape seen 27 times, reply 2,2 played 96%
eeeee
WBeeB
eWBBe
eWWBE
EN
22B9.
eeeee pro edge shape seen 27 times, reply 3,5 played 77%
eeeee
WWWWW
WBBBe
BeeeE
EN
35B9.
eeeee pro open shape seen 27 times, reply 1,4 played 40%
eeeeB
eeWee
eBWeW
eWBeE
AN
14B8.
eeeee pro open shape seen 27 times, reply 3,4 played 51%
eeeeB
eeWeB
eBeee
eeeeE
AN
34B9.
eeeee pro open shape seen 27 times, reply 2,4 played 100%
eeeeB
eeWBe
eeBWW
eWWBB
AN
24B9.
eeeee pro open shape seen 27 times, reply 4,2 played 96%
eeeeB
eeWBW
eBeWB
eeeWB
AN
42B9.
eeeee pro open shape seen 27 times, reply 3,2 played 70%
eeeeB
eBWee
eeeee
eWeWE
AN
32B9.
eeeee pro open shape seen 27 times, reply 3,2 played 59%
eeeeB
eBWee
eeWeB
eeeeW
AN
32B9.
eeeee pro open shape seen 27 times, reply 3,4 played 29%
eeeeB
eBWeB
eWeeB
eeeeE
AN
34B7:22B7:13B7.
eeeee pro open shape seen 27 times, reply 3,2 played 100%
eeeeB
eBWBB
eWeee
eeWBB
AN
32B9.
eeeee pro edge shape seen 27 times, reply 2,2 played 48%
eeeeB
eWBee
eeeeW
eeWeE
EN
22B8.
eeeee pro open shape seen 27 times, reply 3,2 played 85%
eeeeB
BeWeB
eeeeB
eeeeE
AN
32B9.
eeeee pro open shape seen 27 times, reply 4,3 played 44%
eeeeB
WeWee
eeeBe
eeeeE
AN
43B8.
eeeee pro open shape seen 27 times, reply 3,4 played 62%
eeeeW
eeWee
eBeBB
eeeeE
AN
34B9.
eeeee pro open shape seen 27 times, reply 2,5 played 77%
eeeeW
eeWee
WeWBe
eeBeE
AN
25B9.
eeeee pro open shape seen 27 times, reply 3,4 played 48%
eeeeW
eeWeW
eeeBB
WeeeE
AN
34B8.
eeeee pro open shape seen 27 times, reply 3,4 played 59%
eeeeW
eeWBe
eBeWe
eeeeE
AN
34B9.
eeeee pro open shape seen 27 times, reply 4,2 played 100%
eeeeW
eeWBB
eBWWB
eeBWB
AN
42B9.
eeeee pro open shape seen 27 times, reply 2,3 played 29%
eeeeW
eeWBW
eBWWB
eWBWB
AN
23B7:14B7.
eeeee pro open shape seen 27 times, reply 4,2 played 59%
eeeeW
eeWBW
eWBWB
eeBWE
AN
42B9:23B8.
eeeee pro open shape seen 27 times, reply 3,4 played 48%
eeeeW
eBWee
BWeee
WeeeE
AN
34B8:22B8.
eeeee pro open shape seen 27 times, reply 3,2 played 70%
eeeBe
eeWee
eeeWe
BeeeW
AN
32B9.
eeeee pro open shape seen 27 times, reply 3,4 played 40%
eeeBe
eeWee
eBeee
eBWWE
AN
34B8.
eeeee pro open shape seen 27 times, reply 4,3 played 44%
eeeBe
eeWee
eBeBe
eeBWW
AN
43B8.
eeeee pro open shape seen 27 times, reply 3,1 played 29%
eeeBe
eeWee
eBeWe
eeeWE
AN
31B7.
eeeee pro open shape seen 27 times, reply 2,3 played 37%
eeeBe
eeWee
eBWeW
eeBWE
AN
23B8.
eeeee pro open shape seen 27 times, reply 4,3 played 85%
eeeBe
eeWee
eWeee
eeeBB
AN
43B9.
eeeee pro open shape seen 27 times, reply 4,3 played 44%
eeeBe
eeWee
Beeee
eeBeE
AN
43B8.
eeeee pro open shape seen 27 times, reply 4,3 played 85%
eeeBe
eeWee
BeBeW
eBWWE
AN
43B9.
eeeee pro open shape seen 27 times, reply 5,1 played 48%
eeeBe
eeWee
WeWBe
BWeBE
AN
51B8:41B7.
eeeee pro open shape seen 27 times, reply 5,2 played 81%
eeeBe
eeWWB
WeWBe
eeWeE
AN
52B9.
eeeee pro open shape seen 27 times, reply 5,2 played 33%
eeeBe
eeWWB
WeWBe
eeWBE
AN
52B8:54B7:51B7.
eeeee pro open shape seen 27 times, reply 3,2 played 92%
eeeBe
eBWee
eeWee
BeeeE
AN
32B9.
eeeee pro open shape seen 27 times, reply 3,2 played 88%
eeeBe
eBWee
eeWeB
eeeWW
AN
32B9.
eeeee pro open shape seen 27 times, reply 4,3 played 70%
eeeBe
eBWee
eWBeW
eeeeE
AN
43B9.
eeeee pro open shape seen 27 times, reply 3,2 played 88%
eeeBe
eBWWe
eeeee
eeeeW
AN
32B9.
eeeee pro open shape seen 27 times, reply 3,2 played 92%
eeeBe
eBWWe
eeeee
BBWeE
AN
32B9.
eeeee pro open shape seen 27 times, reply 3,2 played 48%
eeeBe
BeWeB
eeeee
eeeeW
AN
32B8.
eeeee pro open shape seen 27 times, reply 4,3 played 62%
eeeBe
WeWee
eeeee
eeeeB
AN
43B9.
eeeee pro open shape seen 27 times, reply 4,3 played 62%
eeeBe
WeWee
eeeBe
WeWBE
AN
43B9:34B7.
eeeee pro open shape seen 27 times, reply 4,3 played 92%
eeeBe
WeWee
eeeBW
eeeeW
AN
43B9.
eeeee pro open shape seen 27 times, reply 3,2 played 96%
eeeBe
WBWWB
Weeee
eeeWE
AN
32B9.
eeeee pro edge shape seen 27 times, reply 3,4 played 44%
eeeBB
eWBWe
eeeWe
eeeeE
EN
34B8:22B7.
eeeee pro open shape seen 27 times, reply 2,1 played 37%
eeeBB
eWWBW
eeeWe
eeeeE
AN
21B8.
eeeee pro open shape seen 27 times, reply 5,3 played 96%
eeeWe
eeWBe
eeeWB
WeeeB
AN
53B9.
eeeee pro open shape seen 27 times, reply 2,4 played 85%
eeeWe
eBWee
eeeWe
eeBeW
AN
24B9.
eeeee pro edge shape seen 27 times, reply 5,2 played 37%
eeeWe
eWeee
eeeBe
eeWBE
EN
52B8.
eeeee pro edge shape seen 27 times, reply 1,5 played 100%
eeeWe
eWeee
eBWWe
eWBWW
EN
15B9.
eeeee pro edge shape seen 27 times, reply 2,4 played 62%
eeeWe
eWeWB
eeBBW
eeeeE
EN
24B9.
eeeee pro edge shape seen 27 times, reply 3,2 played 59%
eeeWe
eWBee
eeWeB
eWBBE
EN
32B9:44B8.
eeeee pro open shape seen 27 times, reply 4,4 played 85%
eeeWe
eWWBe
eeeee
BeBeE
AN
44B9.
eeeee pro open shape seen 27 times, reply 4,4 played 44%
eeeWe
WeWBe
eeeee
WeeeE
AN
44B8.
eeeee pro edge shape seen 27 times, reply 1,3 played 62%
eeeWW
eWWeB
eBWBe
eeBBE
EN
13B9:25B8.
eeeee pro edge shape seen 27 times, reply 2,4 played 77%
eeeWW
eWWBW
eeBBB
eeeeE
EN
24B9.
eeeee pro open shape seen 27 times, reply 2,2 played 44%
eeBee
eeWWe
Beeee
BeeeE
AN
22B8:23B7.
eeeee pro edge shape seen 27 times, reply 3,3 played 66%
eeBee
eWeee
eeBeW
eeeBB
EN
33B9.
eeeee pro edge shape seen 27 times, reply 2,2 played 100%
eeBee
eWWBe
eBWBe
eWBBE
EN
22B9.
eeeee pro open shape seen 27 times, reply 4,3 played 100%
eeBeB
eWWee
eBWBW
eWBeE
AN
43B9.
eeeee pro open shape seen 27 times, reply 4,5 played 37%
eeBeB
eWWee
eBWWe
eBBeE
AN
45B8:22B8.
eeeee pro open shape seen 27 times, reply 2,2 played 92%
eeBBe
eWWWB
WeeWe
BBeeE
AN
22B9.
eeeee pro open shape seen 27 times, reply 2,3 played 85%
eeBBe
BeWWW
eeeee
eeeeB
AN
23B9.
eeeee pro open shape seen 27 times, reply 2,3 played 51%
eeBBB
BeWWW
eBWee
eeeeE
AN
23B9:22B8.
eeeee pro edge shape seen 27 times, reply 5,4 played 40%
eeBBW
eWWBW
eeBWe
eeeeE
EN
54B8:45B7.
eeeee pro edge shape seen 27 times, reply 2,2 played 100%
eeBBW
eWWWB
eeBBB
eBeeE
EN
22B9.
eeeee pro edge shape seen 27 times, reply 1,5 played 100%
eeBWe
eWeWe
eBWeW
eWBWW
EN
15B9.
eeeee pro edge shape seen 27 times, reply 5,2 played 40%
eeBWe
eWWBe
eWBee
eeeeE
EN
52B8.
eeeee pro open shape seen 27 times, reply 4,4 played 81%
eeBWe
eWWBW
BBBeW
eeeeE
AN
44B9.
eeeee pro open shape seen 27 times, reply 4,3 played 62%
eeBWe
WeWee
WBeBe
eeeeE
AN
43B9.
eeeee pro edge shape seen 27 times, reply 2,4 played 81%
eeWee
eWeee
eeBeB
eeeeB
EN
24B9.
eeeee pro edge shape seen 27 times, reply 3,3 played 51%
eeWee
eWeeW
eeBeW
eeeBB
EN
33B9:24B8.
eeeee pro edge shape seen 27 times, reply 2,4 played 85%
eeWee
eWeWe
eeBWe
eeBBW
EN
24B9.
eeeee pro edge shape seen 27 times, reply 2,2 played 51%
eeWee
eWBBe
eeWBe
eeWBB
EN
22B9.
eeeee pro edge shape seen 27 times, reply 5,3 played 55%
eeWee
eWBWe
eBeBe
eeBeE
EN
53B9:34B8.
eeeee pro edge shape seen 27 times, reply 1,5 played 100%
eeWee
eWBWe
eBBWe
eWBWE
EN
15B9.
eeeee pro edge shape seen 27 times, reply 4,3 played 29%
eeWeB
eWBee
eeeee
eeWeE
EN
43B7.
eeeee pro open shape seen 27 times, reply 4,3 played 81%
eeWBe
eeWee
BeeBe
eeeeE
AN
43B9.
eeeee pro edge shape seen 27 times, reply 3,5 played 85%
eeWBe
eWWBe
eWBBe
eBeeE
EN
35B9.
eeeee pro edge shape seen 27 times, reply 2,4 played 96%
eeWWe
eWBWe
eeBee
eeeBE
EN
24B9.
eeeee pro edge shape seen 27 times, reply 4,2 played 96%
eBeee
eWeee
eeWWe
eeBeE
EN
42B9.
eeeee pro open shape seen 27 times, reply 3,2 played 66%
eBeeB
eeWee
eeeee
WeWeE
AN
32B9.
eeeee pro open shape seen 27 times, reply 3,2 played 92%
eBeBe
eeWee
eeeee
WeWeW
AN
32B9.
eeeee pro open shape seen 27 times, reply 3,2 played 66%
eBeBe
eeWee
eeeWe
BBeeE
AN
32B9.
eeeee pro open shape seen 27 times, reply 2,4 played 59%
eBWWe
eBWBW
eeeBe
WeeeE
AN
24B9:34B8.
eeeee pro corner shape seen 27 times, reply 3,2 played 92%
eWeee
eeWBe
eWBBe
eeeeB
CN
32B9.
eeeee pro corner shape seen 27 times, reply 4,3 played 85%
eWeee
eBWee
eWBWW
eeBBE
CN
43B9.
eeeee pro corner shape seen 27 times, reply 1,2 played 100%
eWeee
eBWWe
eeBBW
eBeeB
CN
12B9.
eeeee pro corner shape seen 27 times, reply 1,2 played 88%
eWeee
eBWWW
eBWBB
eeBeE
CN
12B9.
eeeee pro edge shape seen 27 times, reply 3,2 played 92%
eWeee
WeWBe
eWBee
eeBeE
EN
32B9.
eeeee pro edge shape seen 27 times, reply 3,2 played 88%
eWeee
WeWBe
eWBWe
eeBeE
EN
32B9.
eeeee pro edge shape seen 27 times, reply 2,4 played 88%
eWWee
WBBWe
eeeWe
eeBWE
EN
24B9.
eeeee pro open shape seen 27 times, reply 4,2 played 59%
BeBeB
eeWee
WeWeW
eeeBE
AN
42B9.
eeeee pro corner shape seen 27 times, reply 1,4 played 100%
Weeee
BWWWe
eBeBe
eeBeE
CN
14B9.
eeeeB pro edge shape seen 27 times, reply 4,4 played 66%
eeWBe
eWBWB
eeeeW
eeeWE
EN
44B9:34B8.
eeeBe pro edge shape seen 27 times, reply 4,3 played 55%
eeeee
eWBee
eWWBe
eBBWE
EN
43B9:32B8.
eeeBB pro edge shape seen 27 times, reply 2,2 played 70%
eeeee
eWBee
eeeee
eeWeE
EN
22B9.
eeeWe pro edge shape seen 27 times, reply 2,5 played 62%
eeeeW
eWBee
eBWWe
eeBeE
EN
25B9:22B8.
eeeWe pro edge shape seen 27 times, reply 5,1 played 55%
eeBWB
eWWBe
eeBee
eeWeB
EN
51B9:45B7.
eeeWe pro edge shape seen 27 times, reply 2,4 played 77%
eeWee
eWBWe
eeeBe
eeBeE
EN
24B9.
eeBee pro edge shape seen 27 times, reply 2,2 played 85%
eeWBe
eWWBe
eBBWB
eWWWE
EN
22B9.
eeBee pro edge shape seen 27 times, reply 2,3 played 100%
eWeee
WeWWW
BWBBB
eBeeE
EN
23B9.
eeBBe pro edge shape seen 27 times, reply 4,2 played 92%
eBWee
eWeWe
eeeWe
eeWBE
EN
42B9.
eeBWe pro edge shape seen 27 times, reply 2,2 played 81%
eeBWe
eWBWe
eBWWe
eWeeE
EN
22B9.
eeWee pro edge shape seen 27 times, reply 4,4 played 55%
eeeee
eWeee
eBWee
eWBWE
EN
44B9:15B8.
eeWBe pro edge shape seen 27 times, reply 3,5 played 88%
eeWBe
eWBBe
eeWBe
eWeeE
EN
35B9.
eeeee pro open shape seen 26 times, reply 1,3 played 61%
eeeee
eeWee
eeeee
BWWWB
AN
13B9.
eeeee pro open shape seen 26 times, reply 2,4 played 57%
eeeee
eeWee
eeeee
WeBBW
AN
24B9.
eeeee pro open shape seen 26 times, reply 2,3 played 46%
eeeee
eeWee
eeBeW
eWeeE
AN
23B8.
eeeee pro open shape seen 26 times, reply 2,3 played 92%
eeeee
eeWee
eeBWe
eBeWB
AN
23B9.
eeeee pro open shape seen 26 times, reply 2,4 played 76%
eeeee
eeWee
eeBWe
WeeWE
AN
24B9.
eeeee pro open shape seen 26 times, reply 4,5 played 50%
eeeee
eeWee
eeWBe
eeBeW
AN
45B9.
eeeee pro open shape seen 26 times, reply 5,2 played 61%
eeeee
eeWee
eeWBB
WeeWE
AN
52B9.
eeeee pro open shape seen 26 times, reply 3,4 played 34%
eeeee
eeWee
eBeeB
BeeWB
AN
34B8.
eeeee pro open shape seen 26 times, reply 2,3 played 50%
eeeee
eeWee
eBeeB
WBeeE
AN
23B9.
eeeee pro open shape seen 26 times, reply 2,3 played 88%
eeeee
eeWee
eBBWe
eWWBB
AN
23B9.
eeeee pro open shape seen 26 times, reply 2,3 played 38%
eeeee
eeWee
eBWeB
eeeeB
AN
23B8:35B8.
eeeee pro open shape seen 26 times, reply 4,3 played 57%
eeeee
eeWee
eBWBe
eWBBB
AN
43B9.
eeeee pro open shape seen 26 times, reply 3,5 played 80%
eeeee
eeWee
eBWBB
eeeWB
AN
35B9.
eeeee pro open shape seen 26 times, reply 2,3 played 73%
eeeee
eeWee
eBWBB
eBBWB
AN
23B9.
eeeee pro open shape seen 26 times, reply 5,4 played 38%
eeeee
eeWee
eWeWe
eWWBB
AN
54B8:53B8.
eeeee pro open shape seen 26 times, reply 5,5 played 53%
eeeee
eeWee
eWeWB
WeWBE
AN
55B9:53B8.
eeeee pro open shape seen 26 times, reply 1,4 played 80%
eeeee
eeWee
eWBeW
BBWWE
AN
14B9.
eeeee pro open shape seen 26 times, reply 2,3 played 96%
eeeee
eeWee
eWBeW
WBeBW
AN
23B9.
eeeee pro open shape seen 26 times, reply 4,3 played 30%
eeeee
eeWee
BeeeB
eeBBW
AN
43B8.
eeeee pro open shape seen 26 times, reply 2,3 played 84%
eeeee
eeWee
BeBeW
eeeBW
AN
23B9.
eeeee pro open shape seen 26 times, reply 3,4 played 92%
eeeee
eeWee
BBeBB
WeBWW
AN
34B9.
eeeee pro open shape seen 26 times, reply 2,3 played 100%
eeeee
eeWee
BWBWW
WBBeE
AN
23B9.
eeeee pro open shape seen 26 times, reply 5,1 played 30%
eeeee
eeWeB
eeeeB
WeeWW
AN
51B8.
eeeee pro open shape seen 26 times, reply 3,5 played 46%
eeeee
eeWeB
eBWee
eeeeW
AN
35B8:23B8.
eeeee pro open shape seen 26 times, reply 2,3 played 42%
eeeee
eeWeB
eBWeB
eBeWW
AN
23B8.
eeeee pro open shape seen 26 times, reply 2,3 played 46%
eeeee
eeWeB
WeBeW
eeeeE
AN
23B8:43B8.
eeeee pro open shape seen 26 times, reply 1,4 played 30%
eeeee
eeWeW
eeeeW
eBeBB
AN
14B8:13B8.
eeeee pro open shape seen 26 times, reply 4,3 played 42%
eeeee
eeWeW
eeeBe
eeWBE
AN
43B8:34B8.
eeeee pro open shape seen 26 times, reply 2,4 played 57%
eeeee
eeWeW
eeBee
eWBeE
AN
24B9.
eeeee pro open shape seen 26 times, reply 2,4 played 53%
eeeee
eeWeW
eeBee
WeeeW
AN
24B9:23B8.
eeeee pro open shape seen 26 times, reply 2,4 played 46%
eeeee
eeWeW
eeBWe
eeeeW
AN
24B8.
eeeee pro open shape seen 26 times, reply 2,3 played 76%
eeeee
eeWeW
eeBWe
eBeBE
AN
23B9.
eeeee pro open shape seen 26 times, reply 4,5 played 65%
eeeee
eeWeW
eeBWe
eBWeW
AN
45B9:24B8.
eeeee pro open shape seen 26 times, reply 2,3 played 80%
eeeee
eeWeW
eBeeW
eeeWB
AN
23B9.
eeeee pro open shape seen 26 times, reply 1,5 played 50%
eeeee
eeWeW
eBWee
eWBWE
AN
15B9.
eeeee pro open shape seen 26 times, reply 1,5 played 96%
eeeee
eeWeW
eWeee
eeBBE
AN
15B9.
eeeee pro open shape seen 26 times, reply 2,3 played 73%
eeeee
eeWeW
eWBWe
BBBBW
AN
23B9.
eeeee pro open shape seen 26 times, reply 2,2 played 42%
eeeee
eeWeW
Beeee
BeeeE
AN
22B8.
eeeee pro open shape seen 26 times, reply 3,4 played 84%
eeeee
eeWeW
BBeBW
WWBeB
AN
34B9.
eeeee pro open shape seen 26 times, reply 4,5 played 88%
eeeee
eeWeW
WeBWB
eeeeB
AN
45B9.
eeeee pro open shape seen 26 times, reply 3,2 played 50%
eeeee
eeWBe
eeeee
BBeWE
AN
32B9.
eeeee pro open shape seen 26 times, reply 4,2 played 34%
eeeee
eeWBe
eeeeW
BeWeE
AN
42B8:44B8.
eeeee pro open shape seen 26 times, reply 2,4 played 100%
eeeee
eeWBe
eeBWe
eBWWW
AN
24B9.
eeeee pro open shape seen 26 times, reply 3,2 played 57%
eeeee
eeWBe
eeBWe
eWWeW
AN
32B9.
eeeee pro open shape seen 26 times, reply 2,3 played 50%
eeeee
eeWBe
eeBWW
BeBBW
AN
23B9:42B8.
eeeee pro open shape seen 26 times, reply 2,4 played 100%
eeeee
eeWBe
eeBWW
BBWBB
AN
24B9.
eeeee pro open shape seen 26 times, reply 4,2 played 38%
eeeee
eeWBe
eeWee
BBeWE
AN
42B8:32B8.
eeeee pro open shape seen 26 times, reply 3,2 played 73%
eeeee
eeWBe
eeWee
BBWBE
AN
32B9.
eeeee pro open shape seen 26 times, reply 4,2 played 57%
eeeee
eeWBe
eeWBe
BBWWB
AN
42B9:32B8.
eeeee pro open shape seen 26 times, reply 4,2 played 57%
eeeee
eeWBe
eeWBe
WeBWW
AN
42B9:32B8.
eeeee pro open shape seen 26 times, reply 4,2 played 65%
eeeee
eeWBe
eeWWB
eWeBW
AN
42B9.
eeeee pro open shape seen 26 times, reply 4,2 played 50%
eeeee
eeWBe
eeWWB
eWBBW
AN
42B9.
eeeee pro open shape seen 26 times, reply 3,2 played 38%
eeeee
eeWBe
eeWWB
BBBBW
AN
32B8:53B8.
eeeee pro open shape seen 26 times, reply 3,2 played 46%
eeeee
eeWBe
eBeee
WWWWE
AN
32B8.
eeeee pro open shape seen 26 times, reply 5,4 played 50%
eeeee
eeWBe
eBBWe
WBWeE
AN
54B9.
eeeee pro open shape seen 26 times, reply 4,4 played 42%
eeeee
eeWBe
eBWee
eBBWW
AN
44B8:23B8.
eeeee pro open shape seen 26 times, reply 2,3 played 84%
eeeee
eeWBe
eBWWe
eBBWW
AN
23B9.
eeeee pro open shape seen 26 times, reply 5,4 played 76%
eeeee
eeWBe
eWeWe
eeeBE
AN
54B9.
eeeee pro open shape seen 26 times, reply 4,4 played 92%
eeeee
eeWBe
eWBee
WeWBE
AN
44B9.
eeeee pro open shape seen 26 times, reply 3,5 played 92%
eeeee
eeWBe
eWBWW
eeeBB
AN
35B9.
eeeee pro open shape seen 26 times, reply 4,5 played 96%
eeeee
eeWBe
BeBWB
eBWeW
AN
45B9.
eeeee pro open shape seen 26 times, reply 2,4 played 80%
eeeee
eeWBe
BeBWB
eBWWW
AN
24B9.
eeeee pro open shape seen 26 times, reply 2,4 played 88%
eeeee
eeWBe
BeBWW
eBWBE
AN
24B9.
eeeee pro open shape seen 26 times, reply 2,4 played 100%
eeeee
eeWBe
BeBWW
eBWBB
AN
24B9.
eeeee pro open shape seen 26 times, reply 4,2 played 61%
eeeee
eeWBe
BeWee
WeWBE
AN
42B9:32B8.
eeeee pro open shape seen 26 times, reply 3,4 played 46%
eeeee
eeWBe
Weeee
eBeeE
AN
34B8:44B8.
eeeee pro open shape seen 26 times, reply 3,4 played 30%
eeeee
eeWBe
Weeee
WBeeE
AN
34B8.
eeeee pro open shape seen 26 times, reply 2,4 played 96%
eeeee
eeWBe
WeBWW
eBWBE
AN
24B9.
eeeee pro open shape seen 26 times, reply 3,2 played 57%
eeeee
eeWBB
eeBWB
eeWWB
AN
32B9:24B8.
eeeee pro open shape seen 26 times, reply 2,4 played 84%
eeeee
eeWBB
eeBWW
eBWWB
AN
24B9.
eeeee pro open shape seen 26 times, reply 5,1 played 69%
eeeee
eeWBB
eeWWW
eeBeE
AN
51B9.
eeeee pro open shape seen 26 times, reply 3,2 played 53%
eeeee
eeWBB
eBeWW
WBeeE
AN
32B9:34B8.
eeeee pro open shape seen 26 times, reply 3,4 played 38%
eeeee
eeWBB
BeeWe
BeeeE
AN
34B8:32B8.
eeeee pro open shape seen 26 times, reply 2,3 played 57%
eeeee
eeWBB
WeBWe
eeeWE
AN
23B9.
eeeee pro open shape seen 26 times, reply 4,2 played 92%
eeeee
eeWBW
eeeWB
BeeeW
AN
42B9.
eeeee pro open shape seen 26 times, reply 4,2 played 92%
eeeee
eeWBW
eeeWB
WeeWE
AN
42B9.
eeeee pro open shape seen 26 times, reply 4,2 played 80%
eeeee
eeWBW
eeWBB
eeeeW
AN
42B9.
eeeee pro open shape seen 26 times, reply 4,2 played 65%
eeeee
eeWBW
eBeWB
eBWeE
AN
42B9:34B8.
eeeee pro open shape seen 26 times, reply 4,2 played 92%
eeeee
eeWBW
WeeWB
eeeWE
AN
42B9.
eeeee pro open shape seen 26 times, reply 2,4 played 92%
eeeee
eeWWe
eeBWe
eWBWB
AN
24B9.
eeeee pro open shape seen 26 times, reply 2,4 played 84%
eeeee
eeWWe
eeBWB
WWBBW
AN
24B9.
eeeee pro open shape seen 26 times, reply 3,5 played 92%
eeeee
eeWWe
eBeee
eeeeB
AN
35B9.
eeeee pro open shape seen 26 times, reply 3,4 played 88%
eeeee
eeWWe
eBeBe
eWBeE
AN
34B9.
eeeee pro open shape seen 26 times, reply 5,3 played 30%
eeeee
eeWWe
eBeBe
WeBeE
AN
53B8.
eeeee pro open shape seen 26 times, reply 2,3 played 34%
eeeee
eeWWe
eBWBB
eeBeE
AN
23B8.
eeeee pro open shape seen 26 times, reply 4,5 played 34%
eeeee
eeWWe
eWBBe
eeWeE
AN
45B8.
eeeee pro open shape seen 26 times, reply 2,3 played 73%
eeeee
eeWWe
eWBWB
eeBBE
AN
23B9.
eeeee pro open shape seen 26 times, reply 4,4 played 34%
eeeee
eeWWe
WeBee
eeeWE
AN
44B8:24B8.
eeeee pro open shape seen 26 times, reply 5,5 played 38%
eeeee
eeWWe
WeBBW
WeeeE
AN
55B8:23B8.
eeeee pro open shape seen 26 times, reply 1,5 played 57%
eeeee
eeWWe
WeBWe
eeBeE
AN
15B9:23B8.
eeeee pro open shape seen 26 times, reply 5,2 played 61%
eeeee
eeWWB
BeWBe
eeeBE
AN
52B9.
eeeee pro open shape seen 26 times, reply 1,2 played 30%
eeeee
eeWWB
BeWBB
eeeeE
AN
12B8.
eeeee pro open shape seen 26 times, reply 3,2 played 84%
eeeee
eBWeB
eeeee
eWWeE
AN
32B9.
eeeee pro open shape seen 26 times, reply 3,2 played 84%
eeeee
eBWeB
eeeee
WWWeE
AN
32B9.
eeeee pro open shape seen 26 times, reply 3,4 played 46%
eeeee
eBWeB
eeeeB
eWeeE
AN
34B8:32B8.
eeeee pro open shape seen 26 times, reply 3,2 played 80%
eeeee
eBWeB
eeeeB
eWeWW
AN
32B9.
eeeee pro open shape seen 26 times, reply 5,2 played 42%
eeeee
eBWeB
eeeeW
eeeeW
AN
52B8:32B8.
eeeee pro open shape seen 26 times, reply 2,4 played 34%
eeeee
eBWeB
eeWeB
eeeeW
AN
24B8.
eeeee pro open shape seen 26 times, reply 2,4 played 50%
eeeee
eBWeW
eeeeW
eWeeE
AN
24B9.
eeeee pro open shape seen 26 times, reply 2,2 played 50%
eeeee
eBWeW
eeeWB
eBeWB
AN
22B9.
eeeee pro open shape seen 26 times, reply 1,4 played 34%
eeeee
eBWeW
eWBee
eeeeW
AN
14B8.
eeeee pro open shape seen 26 times, reply 3,2 played 100%
eeeee
eBWBe
eeeWe
eeWeE
AN
32B9.
eeeee pro open shape seen 26 times, reply 3,2 played 96%
eeeee
eBWBe
eBWeB
eBeWB
AN
32B9.
eeeee pro open shape seen 26 times, reply 3,2 played 100%
eeeee
eBWBe
eWeWB
eeWeE
AN
32B9.
eeeee pro open shape seen 26 times, reply 3,5 played 46%
eeeee
eBWWe
eeWBB
eeeeE
AN
35B8.
eeeee pro open shape seen 26 times, reply 1,3 played 38%
eeeee
eBWWW
eeWBe
eeeBE
AN
13B8.
eeeee pro open shape seen 26 times, reply 3,5 played 30%
eeeee
eBWWW
eeWBB
eeeeE
AN
35B8.
eeeee pro edge shape seen 26 times, reply 3,3 played 38%
eeeee
eWeee
eeeee
eBeeE
EN
33B8.
eeeee pro edge shape seen 26 times, reply 2,4 played 53%
eeeee
eWeee
eeBee
eeeeW
EN
24B9:33B8.
eeeee pro edge shape seen 26 times, reply 2,5 played 38%
eeeee
eWeee
eBWeW
eeeWB
EN
25B8:33B8.
eeeee pro edge shape seen 26 times, reply 3,5 played 92%
eeeee
eWeeW
eBWeW
eeeeB
EN
35B9.
eeeee pro edge shape seen 26 times, reply 2,5 played 46%
eeeee
eWeeW
eBWWe
eeBBB
EN
25B8.
eeeee pro edge shape seen 26 times, reply 4,5 played 30%
eeeee
eWeBe
eeeBe
eeWeE
EN
45B8.
eeeee pro edge shape seen 26 times, reply 2,2 played 80%
eeeee
eWBee
eeeee
eWWBB
EN
22B9.
eeeee pro edge shape seen 26 times, reply 3,2 played 61%
eeeee
eWBee
eeWBB
eeWeW
EN
32B9.
eeeee pro edge shape seen 26 times, reply 4,4 played 57%
eeeee
eWBeB
eeWeB
eeeeW
EN
44B9.
eeeee pro edge shape seen 26 times, reply 2,2 played 73%
eeeee
eWBBe
eeWee
eeeWB
EN
22B9.
eeeee pro edge shape seen 26 times, reply 2,2 played 88%
eeeee
eWBBe
eeWeB
eeeWE
EN
22B9.
eeeee pro edge shape seen 26 times, reply 3,1 played 65%
eeeee
eWBBB
eWWeW
eeeeW
EN
31B9.
eeeee pro edge shape seen 26 times, reply 2,2 played 80%
eeeee
eWBBW
eeWWB
eeWBW
EN
22B9.
eeeee pro edge shape seen 26 times, reply 3,2 played 84%
eeeee
eWBWe
eWBBe
eeWWB
EN
32B9.
eeeee pro edge shape seen 26 times, reply 4,5 played 88%
eeeee
eWWee
eBWee
eeBeW
EN
45B9.
eeeee pro edge shape seen 26 times, reply 4,4 played 46%
eeeee
eWWee
eWBee
eBeeE
EN
44B8:35B8.
eeeee pro open shape seen 26 times, reply 5,4 played 61%
eeeee
eWWBB
eeeWe
WeeeE
AN
54B9.
eeeee pro open shape seen 26 times, reply 3,4 played 38%
eeeee
eWWBW
eBeeB
eeeeE
AN
34B8:42B8.
eeeee pro open shape seen 26 times, reply 1,4 played 50%
eeeee
eWWWW
eBWBe
eeBBE
AN
14B9.
eeeee pro open shape seen 26 times, reply 1,3 played 69%
eeeee
eWWWW
eBWBB
BeBeE
AN
13B9.
eeeee pro open shape seen 26 times, reply 4,2 played 80%
eeeee
BeWBW
eeeWB
eeeWE
AN
42B9.
eeeee pro open shape seen 26 times, reply 2,4 played 100%
eeeee
BBWeW
eeBWe
eBWeE
AN
24B9.
eeeee pro open shape seen 26 times, reply 3,2 played 96%
eeeee
BBWBW
eeWWB
BBWBE
AN
32B9.
eeeee pro open shape seen 26 times, reply 1,5 played 80%
eeeee
BWWeW
WBBee
eeeBE
AN
15B9.
eeeee pro open shape seen 26 times, reply 3,5 played 69%
eeeee
WeWWW
eBWBe
eeeBE
AN
35B9.
eeeee pro open shape seen 26 times, reply 3,4 played 57%
eeeeB
eeWee
eBeeW
eeeWE
AN
34B9.
eeeee pro open shape seen 26 times, reply 2,3 played 34%
eeeeB
eeWee
eBWee
eeBWW
AN
23B8.
eeeee pro open shape seen 26 times, reply 2,3 played 38%
eeeeB
eeWeB
eBeWe
eeeeE
AN
23B8.
eeeee pro open shape seen 26 times, reply 3,2 played 50%
eeeeB
eeWBe
BeWWB
eeeeW
AN
32B9.
eeeee pro open shape seen 26 times, reply 4,4 played 92%
eeeeB
eBWee
eWBeB
eeWBE
AN
44B9.
eeeee pro open shape seen 26 times, reply 3,2 played 30%
eeeeB
eBWee
BWeee
eWeeE
AN
32B8:22B8.
eeeee pro open shape seen 26 times, reply 3,2 played 34%
eeeeB
eBWee
BWeee
BWeeE
AN
32B8:22B8.
eeeee pro open shape seen 26 times, reply 3,2 played 69%
eeeeB
eBWee
WeWeB
eeeeE
AN
32B9.
eeeee pro edge shape seen 26 times, reply 2,2 played 73%
eeeeB
eWBeB
eeeeW
eeWeE
EN
22B9.
eeeee pro edge shape seen 26 times, reply 3,2 played 76%
eeeeB
eWBeB
eeWee
eeeeE
EN
32B9.
eeeee pro edge shape seen 26 times, reply 4,2 played 96%
eeeeB
eWWWB
eeBBW
eeBeW
EN
42B9.
eeeee pro edge shape seen 26 times, reply 3,5 played 46%
eeeeB
eWWWB
eWBBW
eBeeE
EN
35B8.
eeeee pro open shape seen 26 times, reply 2,3 played 42%
eeeeB
BeWWW
eeBee
eeeeE
AN
23B8.
eeeee pro open shape seen 26 times, reply 3,2 played 69%
eeeeB
BBWee
WWeeB
eeeeE
AN
32B9.
eeeee pro open shape seen 26 times, reply 2,3 played 50%
eeeeW
eeWee
eBWee
eeBWE
AN
23B9.
eeeee pro open shape seen 26 times, reply 4,5 played 30%
eeeeW
eeWee
eBWBe
eWBeE
AN
45B8.
eeeee pro open shape seen 26 times, reply 3,4 played 88%
eeeeW
eeWee
BBeBe
WWBeE
AN
34B9.
eeeee pro open shape seen 26 times, reply 4,4 played 50%
eeeeW
eeWee
WWBee
BBeeE
AN
44B9.
eeeee pro open shape seen 26 times, reply 3,4 played 69%
eeeeW
eeWeW
BeeBe
eeeeE
AN
34B9.
eeeee pro open shape seen 26 times, reply 5,5 played 53%
eeeeW
eeWWB
WeBBW
eeeeE
AN
55B9.
eeeee pro open shape seen 26 times, reply 2,2 played 30%
eeeeW
eBWee
BWeee
eeeeE
AN
22B8.
eeeee pro open shape seen 26 times, reply 4,2 played 53%
eeeeW
eBWBW
eeWWB
eeWBB
AN
42B9:32B8.
eeeee pro open shape seen 26 times, reply 5,5 played 80%
eeeeW
eBWWB
eeeeW
eeWeE
AN
55B9.
eeeee pro open shape seen 26 times, reply 3,4 played 88%
eeeeW
eWWBB
BBeee
eeeeE
AN
34B9.
eeeee pro open shape seen 26 times, reply 3,4 played 73%
eeeeW
BeWee
BeeBe
eeeeE
AN
34B9.
eeeee pro open shape seen 26 times, reply 4,2 played 100%
eeeeW
BeWBW
eeBWB
eeeWE
AN
42B9.
eeeee pro open shape seen 26 times, reply 3,2 played 34%
eeeBe
eeWee
eeeee
BeeWW
AN
32B8.
eeeee pro open shape seen 26 times, reply 4,3 played 38%
eeeBe
eeWee
eeeeW
BeeeW
AN
43B8.
eeeee pro open shape seen 26 times, reply 4,4 played 100%
eeeBe
eeWee
eWBee
BBWeE
AN
44B9.
eeeee pro open shape seen 26 times, reply 4,3 played 53%
eeeBe
eeWee
WeBee
WeeeE
AN
43B9.
eeeee pro open shape seen 26 times, reply 4,3 played 88%
eeeBe
eeWeB
BeeBW
eeeBW
AN
43B9.
eeeee pro open shape seen 26 times, reply 3,5 played 100%
eeeBe
eeWWe
eWBBW
eeeWB
AN
35B9.
eeeee pro open shape seen 26 times, reply 2,3 played 88%
eeeBe
eeWWB
eWBWB
eeBBW
AN
23B9.
eeeee pro open shape seen 26 times, reply 5,4 played 34%
eeeBe
eeWWB
Beeee
eeWeW
AN
54B8.
eeeee pro open shape seen 26 times, reply 3,2 played 73%
eeeBe
eBWee
eeeWe
eBWeE
AN
32B9.
eeeee pro open shape seen 26 times, reply 3,2 played 84%
eeeBe
eBWee
Beeee
WeWeE
AN
32B9.
eeeee pro open shape seen 26 times, reply 3,2 played 100%
eeeBe
eBWWe
eeeBW
eeeeW
AN
32B9.
eeeee pro open shape seen 26 times, reply 3,2 played 100%
eeeBe
eBWWe
WBeee
BWWeE
AN
32B9.
eeeee pro open shape seen 26 times, reply 3,4 played 65%
eeeBe
eBWWW
eeeBB
eeeeE
AN
34B9:32B8.
eeeee pro edge shape seen 26 times, reply 2,2 played 50%
eeeBe
eWeee
eeeWe
eeeeE
EN
22B9.
eeeee pro edge shape seen 26 times, reply 2,2 played 69%
eeeBe
eWBee
eeWBB
eeeWE
EN
22B9:24B8.
eeeee pro edge shape seen 26 times, reply 2,2 played 84%
eeeBe
eWBeB
eeWee
eeeBE
EN
22B9.
eeeee pro open shape seen 26 times, reply 4,3 played 92%
eeeBe
eWWee
eeBeW
eeeeE
AN
43B9.
eeeee pro open shape seen 26 times, reply 4,3 played 96%
eeeBe
eWWee
WBBee
eWBeE
AN
43B9.
eeeee pro edge shape seen 26 times, reply 5,2 played 88%
eeeBe
eWWBW
eeBWe
eeBeE
EN
52B9.
eeeee pro open shape seen 26 times, reply 3,2 played 61%
eeeBe
BeWeB
eeeee
eeeWE
AN
32B9.
eeeee pro open shape seen 26 times, reply 3,2 played 88%
eeeBe
BBWee
WWWBe
eeeeE
AN
32B9.
eeeee pro open shape seen 26 times, reply 4,3 played 73%
eeeBe
WeWee
eeeee
eBeBE
AN
43B9.
eeeee pro open shape seen 26 times, reply 4,3 played 61%
eeeBe
WeWee
eeeee
BeeBE
AN
43B9.
eeeee pro open shape seen 26 times, reply 4,3 played 76%
eeeBe
WeWee
eeeee
WeeBE
AN
43B9.
eeeee pro edge shape seen 26 times, reply 1,2 played 96%
eeeBe
WBBee
eWeee
eeWeE
EN
12B9.
eeeee pro open shape seen 26 times, reply 4,3 played 69%
eeeBe
WWWee
eBBWe
eeeeE
AN
43B9.
eeeee pro open shape seen 26 times, reply 3,2 played 57%
eeeBB
eeWWe
eeeee
BeeWE
AN
32B9.
eeeee pro open shape seen 26 times, reply 3,2 played 50%
eeeBB
eeWWW
Beeee
BeeeE
AN
32B9.
eeeee pro open shape seen 26 times, reply 3,2 played 92%
eeeBB
eBWeW
eBWeW
eeeeE
AN
32B9.
eeeee pro open shape seen 26 times, reply 3,2 played 88%
eeeBB
eBWWB
eeeWW
eBeeE
AN
32B9.
eeeee pro open shape seen 26 times, reply 3,2 played 100%
eeeBB
eBWWW
eWeee
eeeeB
AN
32B9.
eeeee pro open shape seen 26 times, reply 3,2 played 73%
eeeBB
BeWeW
eeeWe
eeeeE
AN
32B9.
eeeee pro edge shape seen 26 times, reply 1,2 played 100%
eeeBB
WBBeW
eWBWe
eeWWE
EN
12B9.
eeeee pro open shape seen 26 times, reply 4,3 played 84%
eeeBW
eeWeB
WeeBe
eeeeE
AN
43B9.
eeeee pro open shape seen 26 times, reply 5,1 played 53%
eeeBW
eeWWB
eWeBe
eeeeE
AN
51B9:54B8.
eeeee pro open shape seen 26 times, reply 3,2 played 96%
eeeBW
eBWBW
eeWWB
eeeeE
AN
32B9.
eeeee pro open shape seen 26 times, reply 3,2 played 92%
eeeBW
eBWWB
eeeee
eBWeE
AN
32B9.
eeeee pro open shape seen 26 times, reply 2,3 played 34%
eeeWe
eeWee
eeBWe
BeBWE
AN
23B8.
eeeee pro open shape seen 26 times, reply 4,4 played 61%
eeeWe
eeWBe
BeWee
eeeeE
AN
44B9.
eeeee pro open shape seen 26 times, reply 5,4 played 84%
eeeWe
eBWeW
eeBWe
eBeBE
AN
54B9.
eeeee pro edge shape seen 26 times, reply 4,4 played 84%
eeeWe
eWeee
eBWee
eWBeB
EN
44B9.
eeeee pro edge shape seen 26 times, reply 5,4 played 38%
eeeWe
eWBBB
eeWWe
eeBeE
EN
54B8.
eeeee pro open shape seen 26 times, reply 4,4 played 84%
eeeWe
eWWee
eBBeW
eeeeE
AN
44B9.
eeeee pro open shape seen 26 times, reply 4,4 played 38%
eeeWe
eWWBe
eeeee
BeeeE
AN
44B8.
eeeee pro open shape seen 26 times, reply 4,4 played 57%
eeeWe
WeWBe
eeeee
eeeeW
AN
44B9.
eeeee pro open shape seen 26 times, reply 4,4 played 96%
eeeWB
eWWBe
eWBee
eeWBE
AN
44B9.
eeeee pro open shape seen 26 times, reply 5,4 played 69%
eeeWB
eWWBe
eWBee
eWBeE
AN
54B9.
eeeee pro open shape seen 26 times, reply 4,4 played 88%
eeeWW
eeWBW
BeeeB
eeeeE
AN
44B9.
eeeee pro edge shape seen 26 times, reply 2,2 played 80%
eeBee
eWeee
eeWee
eeeBE
EN
22B9.
eeeee pro edge shape seen 26 times, reply 3,3 played 96%
eeBee
eWeee
eBWee
eeeeW
EN
33B9.
eeeee pro edge shape seen 26 times, reply 3,3 played 100%
eeBee
eWeee
eBWee
eeBeE
EN
33B9.
eeeee pro edge shape seen 26 times, reply 4,5 played 53%
eeBee
eWWBe
eeeee
eeWeB
EN
45B9:42B8.
eeeee pro open shape seen 26 times, reply 4,2 played 100%
eeBeB
BeWBW
eeWWe
eeeeE
AN
42B9.
eeeee pro open shape seen 26 times, reply 2,2 played 50%
eeBBe
eeWWe
eeeee
BeeeE
AN
22B9:23B8.
eeeee pro edge shape seen 26 times, reply 5,5 played 53%
eeBBe
eWWWB
eeBWB
eeWBE
EN
55B9:22B8.
eeeee pro edge shape seen 26 times, reply 2,2 played 96%
eeBBB
eWBWW
eeWee
eeeWE
EN
22B9.
eeeee pro open shape seen 26 times, reply 2,2 played 42%
eeBBB
eWWWW
eeeee
eeeBE
AN
22B8:25B8.
eeeee pro open shape seen 26 times, reply 2,2 played 38%
eeBWe
eeWee
eeeee
WeeWE
AN
22B8:41B8.
eeeee pro open shape seen 26 times, reply 4,1 played 100%
eeBWB
eeWeW
WeeeW
eeeeE
AN
41B9.
eeeee pro open shape seen 26 times, reply 2,4 played 100%
eeWee
eBWWe
BeBBW
eBWWE
AN
24B9.
eeeee pro edge shape seen 26 times, reply 3,4 played 100%
eeWee
eWeee
eBeWe
eeeeE
EN
34B9.
eeeee pro edge shape seen 26 times, reply 4,1 played 46%
eeWee
eWeBe
eBeee
eeeeE
EN
41B8.
eeeee pro open shape seen 26 times, reply 4,5 played 84%
eeWee
eWWWe
eBWBB
eeBeE
AN
45B9.
eeeee pro edge shape seen 26 times, reply 3,5 played 57%
eeWee
WWeee
WBBee
BeeeE
EN
35B9:25B8.
eeeee pro edge shape seen 26 times, reply 2,4 played 76%
eeWeB
eWBBe
eeeee
eeeBE
EN
24B9.
eeeee pro open shape seen 26 times, reply 3,4 played 80%
eeWeW
WeWee
BBeBe
eeeeE
AN
34B9.
eeeee pro edge shape seen 26 times, reply 2,2 played 76%
eeWBe
eWBBW
eeWWe
eeeeE
EN
22B9.
eeeee pro edge shape seen 26 times, reply 2,4 played 88%
eeWWe
eWBee
eeeBe
eeeBW
EN
24B9.
eeeee pro edge shape seen 26 times, reply 2,4 played 100%
eeWWe
eWBBe
eeeBW
eeWeB
EN
24B9.
eeeee pro edge shape seen 26 times, reply 2,4 played 100%
eeWWW
eWBBW
eeBeB
eeeBE
EN
24B9.
eeeee pro open shape seen 26 times, reply 2,3 played 80%
eBeeB
eeWee
eBeee
BeeeE
AN
23B9.
eeeee pro open shape seen 26 times, reply 3,2 played 76%
eBeeB
eeWee
Weeee
eeWeE
AN
32B9.
eeeee pro open shape seen 26 times, reply 3,2 played 76%
eBeeB
eeWee
Weeee
BeeeE
AN
32B9.
eeeee pro open shape seen 26 times, reply 3,2 played 84%
eBeeB
eeWee
WeeeW
eeeeE
AN
32B9.
eeeee pro open shape seen 26 times, reply 2,3 played 69%
eBeeW
eeWee
eBeee
eBWeW
AN
23B9.
eeeee pro open shape seen 26 times, reply 3,2 played 53%
eBeBe
eeWee
eBeWe
WeeeE
AN
32B9:23B8.
eeeee pro open shape seen 26 times, reply 3,2 played 80%
eBeBB
eeWeW
eWeeW
eeeeE
AN
32B9.
eeeee pro corner shape seen 26 times, reply 2,4 played 80%
eWeeW
eBWWe
eeBBB
eeeeE
CN
24B9.
eeeee pro edge shape seen 26 times, reply 3,4 played 96%
eWeBe
eWBee
eeeee
eeWeE
EN
34B9.
eeeee pro corner shape seen 26 times, reply 4,3 played 65%
eWeWW
eBWeB
eeBBe
eeeeE
CN
43B9:24B8.
eeeee pro edge shape seen 26 times, reply 3,1 played 61%
eWBee
eWWBe
eWBBe
eeWBE
EN
31B9.
eeeee pro edge shape seen 26 times, reply 2,1 played 84%
eWBBe
eWWBe
eeeBe
eeWeB
EN
21B9.
eeeee pro corner shape seen 26 times, reply 2,1 played 96%
eWBBB
eWWWW
eeBWW
eeBeB
CN
21B9.
eeeee pro corner shape seen 26 times, reply 5,3 played 80%
WBBWe
eWBWe
eWWBe
eWBBE
CN
53B9.
eeeee pro corner shape seen 26 times, reply 2,5 played 76%
WWWee
WBBWW
BeeBe
eeBeE
CN
25B9.
eeeeB pro open shape seen 26 times, reply 1,3 played 42%
eeeee
eeWee
eeeee
BeWeB
AN
13B8.
eeeeB pro open shape seen 26 times, reply 4,4 played 84%
eeeee
eeWee
eWBee
WBWeE
AN
44B9.
eeeeW pro open shape seen 26 times, reply 4,4 played 61%
eeeee
eeWee
WWBee
WBeeE
AN
44B9.
eeeeW pro edge shape seen 26 times, reply 2,1 played 50%
eBWee
eWeee
eeeee
eeWeE
EN
21B9:31B8.
eeeBe pro edge shape seen 26 times, reply 2,2 played 100%
eeeee
eWBBe
eeWBe
eeWeE
EN
22B9.
eeeBe pro edge shape seen 26 times, reply 4,4 played 53%
eeeBe
eWBWe
eeeee
eeWeE
EN
44B9.
eeeBe pro edge shape seen 26 times, reply 3,5 played 73%
eeWBe
eWWWB
eWBBe
eBeeE
EN
35B9.
eeeWe pro edge shape seen 26 times, reply 4,4 played 61%
eeeee
eWeee
eBWee
eWBWE
EN
44B9:15B8.
eeeWe pro edge shape seen 26 times, reply 2,5 played 96%
eeeee
eWeee
eBWWe
eeBBE
EN
25B9.
eeBee pro edge shape seen 26 times, reply 4,2 played 57%
eeeee
eWWBe
eeeee
eeBBE
EN
42B9.
eeBeW pro edge shape seen 26 times, reply 2,1 played 80%
eBWWe
eWeee
eeeee
eeWeE
EN
21B9.
eeBBe pro edge shape seen 26 times, reply 4,2 played 80%
eBWee
eWeWe
eeeee
eeWWE
EN
42B9.
eeWee pro edge shape seen 26 times, reply 3,2 played 84%
eeeee
eWBee
eWBee
eWBeE
EN
32B9.
eeWee pro edge shape seen 26 times, reply 3,2 played 73%
eeeee
eWBee
eWBWe
eeWBE
EN
32B9.
eeWBB pro edge shape seen 26 times, reply 2,2 played 88%
eeBBW
eWBWW
eBWBW
eWWeE
EN
22B9.
eBWWe pro edge shape seen 26 times, reply 2,2 played 100%
eeBWe
eWBWe
eBWee
eWeeE
EN
22B9.
eeeee pro open shape seen 25 times, reply 2,3 played 32%
eeeee
eeWee
eeeeW
BBeBW
AN
23B8.
eeeee pro open shape seen 25 times, reply 5,4 played 52%
eeeee
eeWee
eeeWe
eeeWB
AN
54B9.
eeeee pro open shape seen 25 times, reply 2,4 played 56%
eeeee
eeWee
eeeWe
BeWBW
AN
24B9.
eeeee pro open shape seen 25 times, reply 4,3 played 52%
eeeee
eeWee
eeeWB
BWWBE
AN
43B9.
eeeee pro open shape seen 25 times, reply 2,5 played 52%
eeeee
eeWee
eeBee
BeWBB
AN
25B9:24B8.
eeeee pro open shape seen 25 times, reply 2,4 played 52%
eeeee
eeWee
eeBWe
eWeBE
AN
24B9.
eeeee pro open shape seen 25 times, reply 2,4 played 88%
eeeee
eeWee
eeBWW
eBWWB
AN
24B9.
eeeee pro open shape seen 25 times, reply 2,4 played 72%
eeeee
eeWee
eeBWW
eWBBE
AN
24B9.
eeeee pro open shape seen 25 times, reply 2,4 played 68%
eeeee
eeWee
eeBWW
WWBBB
AN
24B9:23B8.
eeeee pro open shape seen 25 times, reply 1,3 played 44%
eeeee
eeWee
eeWBB
BeWWB
AN
13B8.
eeeee pro open shape seen 25 times, reply 2,4 played 48%
eeeee
eeWee
eeWBW
eWBBB
AN
24B8:43B8.
eeeee pro open shape seen 25 times, reply 3,4 played 88%
eeeee
eeWee
eBeBB
BeBWE
AN
34B9.
eeeee pro open shape seen 25 times, reply 2,3 played 68%
eeeee
eeWee
eBBWe
eBWeE
AN
23B9.
eeeee pro open shape seen 25 times, reply 2,3 played 36%
eeeee
eeWee
eBWeB
eeBeB
AN
23B8.
eeeee pro open shape seen 25 times, reply 4,5 played 64%
eeeee
eeWee
eBWBe
eeBeW
AN
45B9.
eeeee pro open shape seen 25 times, reply 4,3 played 92%
eeeee
eeWee
eBWBW
eWBBE
AN
43B9.
eeeee pro open shape seen 25 times, reply 2,5 played 92%
eeeee
eeWee
eWBeW
WeWBE
AN
25B9.
eeeee pro open shape seen 25 times, reply 2,3 played 44%
eeeee
eeWee
eWBWe
eeBWW
AN
23B8:25B8.
eeeee pro open shape seen 25 times, reply 4,2 played 36%
eeeee
eeWee
BeWBB
eeBWW
AN
42B8.
eeeee pro open shape seen 25 times, reply 3,4 played 68%
eeeee
eeWee
BBeBB
eWeBW
AN
34B9.
eeeee pro open shape seen 25 times, reply 4,3 played 44%
eeeee
eeWee
WeBeW
eeeBE
AN
43B8:23B8.
eeeee pro open shape seen 25 times, reply 4,3 played 64%
eeeee
eeWeB
eeeBW
eeWeW
AN
43B9.
eeeee pro open shape seen 25 times, reply 4,3 played 36%
eeeee
eeWeB
eeBee
BeeeE
AN
43B8:23B8.
eeeee pro open shape seen 25 times, reply 2,4 played 88%
eeeee
eeWeB
eeBWW
eeWBB
AN
24B9.
eeeee pro open shape seen 25 times, reply 2,5 played 48%
eeeee
eeWeB
eeWBe
eeBeE
AN
25B8.
eeeee pro open shape seen 25 times, reply 3,4 played 64%
eeeee
eeWeB
eBeeB
eeeWB
AN
34B9.
eeeee pro open shape seen 25 times, reply 2,3 played 52%
eeeee
eeWeB
eBWeW
eeBWE
AN
23B9.
eeeee pro open shape seen 25 times, reply 4,4 played 96%
eeeee
eeWeB
eWBeB
BBWeB
AN
44B9.
eeeee pro open shape seen 25 times, reply 5,1 played 36%
eeeee
eeWeB
Beeee
BWeWE
AN
51B8.
eeeee pro open shape seen 25 times, reply 5,5 played 72%
eeeee
eeWeB
WeWee
eeeeE
AN
55B9.
eeeee pro open shape seen 25 times, reply 4,3 played 44%
eeeee
eeWeB
WWBee
WBeeE
AN
43B8:44B8.
eeeee pro open shape seen 25 times, reply 2,3 played 48%
eeeee
eeWeW
eeBWe
WeBWB
AN
23B8:24B8.
eeeee pro open shape seen 25 times, reply 2,3 played 48%
eeeee
eeWeW
eBWee
eeBBE
AN
23B8.
eeeee pro open shape seen 25 times, reply 4,2 played 40%
eeeee
eeWeW
BeeWB
eeeeW
AN
42B8.
eeeee pro open shape seen 25 times, reply 2,3 played 76%
eeeee
eeWeW
WeBWe
eeBBW
AN
23B9.
eeeee pro open shape seen 25 times, reply 4,3 played 64%
eeeee
eeWeW
WWBeB
BBeeE
AN
43B9.
eeeee pro open shape seen 25 times, reply 3,2 played 64%
eeeee
eeWBe
eeeee
WeWWB
AN
32B9.
eeeee pro open shape seen 25 times, reply 4,2 played 52%
eeeee
eeWBe
eeeWe
eBeWE
AN
42B9.
eeeee pro open shape seen 25 times, reply 2,3 played 32%
eeeee
eeWBe
eeBWe
eBeeW
AN
23B8.
eeeee pro open shape seen 25 times, reply 4,2 played 48%
eeeee
eeWBe
eeBWe
BBeWE
AN
42B8:23B8.
eeeee pro open shape seen 25 times, reply 5,4 played 52%
eeeee
eeWBe
eeBWe
WWeeE
AN
54B9.
eeeee pro open shape seen 25 times, reply 4,2 played 44%
eeeee
eeWBe
eeWeW
eBeWB
AN
42B8.
eeeee pro open shape seen 25 times, reply 3,2 played 68%
eeeee
eeWBe
eeWBe
BBBWW
AN
32B9.
eeeee pro open shape seen 25 times, reply 4,2 played 76%
eeeee
eeWBe
eeWBW
eWBWB
AN
42B9.
eeeee pro open shape seen 25 times, reply 4,2 played 44%
eeeee
eeWBe
eeWWB
eeeBB
AN
42B8.
eeeee pro open shape seen 25 times, reply 4,2 played 76%
eeeee
eeWBe
eeWWB
BeWBB
AN
42B9.
eeeee pro open shape seen 25 times, reply 2,3 played 40%
eeeee
eeWBe
eBBWe
BWWeW
AN
23B8.
eeeee pro open shape seen 25 times, reply 2,3 played 48%
eeeee
eeWBe
eBWee
eBWeW
AN
23B8.
eeeee pro open shape seen 25 times, reply 3,2 played 48%
eeeee
eeWBe
eWeee
eWBeW
AN
32B8.
eeeee pro open shape seen 25 times, reply 2,3 played 44%
eeeee
eeWBe
eWBWW
eWBeE
AN
23B8.
eeeee pro open shape seen 25 times, reply 4,2 played 92%
eeeee
eeWBe
eWWWB
eeeBE
AN
42B9.
eeeee pro open shape seen 25 times, reply 4,4 played 52%
eeeee
eeWBe
Beeee
eWeeW
AN
44B9.
eeeee pro open shape seen 25 times, reply 3,2 played 32%
eeeee
eeWBe
Beeee
BWeeB
AN
32B8.
eeeee pro open shape seen 25 times, reply 3,2 played 32%
eeeee
eeWBe
Beeee
BWWBE
AN
32B8.
eeeee pro open shape seen 25 times, reply 4,2 played 36%
eeeee
eeWBe
Beeee
WWeBE
AN
42B8.
eeeee pro open shape seen 25 times, reply 3,4 played 52%
eeeee
eeWBe
BeeeB
eeeWE
AN
34B9.
eeeee pro open shape seen 25 times, reply 3,4 played 52%
eeeee
eeWBe
BeeWB
BWeeE
AN
34B9.
eeeee pro open shape seen 25 times, reply 4,2 played 60%
eeeee
eeWBe
BeWee
BeWBE
AN
42B9.
eeeee pro open shape seen 25 times, reply 4,2 played 76%
eeeee
eeWBe
BeWBW
BWeWB
AN
42B9.
eeeee pro open shape seen 25 times, reply 3,4 played 68%
eeeee
eeWBe
BBeWe
eeeeE
AN
34B9.
eeeee pro open shape seen 25 times, reply 3,2 played 92%
eeeee
eeWBe
Weeee
WeWWE
AN
32B9.
eeeee pro open shape seen 25 times, reply 3,2 played 40%
eeeee
eeWBe
Weeee
WBBeE
AN
32B8:44B8.
eeeee pro open shape seen 25 times, reply 2,3 played 96%
eeeee
eeWBe
WBBWe
BWWWE
AN
23B9.
eeeee pro open shape seen 25 times, reply 3,2 played 80%
eeeee
eeWBB
eeeWW
WeeWB
AN
32B9.
eeeee pro open shape seen 25 times, reply 3,2 played 68%
eeeee
eeWBB
eeWBW
eeBWB
AN
32B9.
eeeee pro open shape seen 25 times, reply 3,2 played 56%
eeeee
eeWBB
eeWWB
eeeeB
AN
32B9.
eeeee pro open shape seen 25 times, reply 3,4 played 40%
eeeee
eeWBB
eBeWB
eeeWB
AN
34B8:32B8.
eeeee pro open shape seen 25 times, reply 4,4 played 100%
eeeee
eeWBB
eWBeB
WBBBW
AN
44B9.
eeeee pro open shape seen 25 times, reply 3,2 played 52%
eeeee
eeWBB
BeeWW
BWeeE
AN
32B9.
eeeee pro open shape seen 25 times, reply 2,4 played 92%
eeeee
eeWBW
eeBWW
eWWBB
AN
24B9.
eeeee pro open shape seen 25 times, reply 4,2 played 44%
eeeee
eeWBW
eeWWB
eeeBW
AN
42B8:52B8.
eeeee pro open shape seen 25 times, reply 2,3 played 44%
eeeee
eeWBW
eBeeW
eeeeE
AN
23B8.
eeeee pro open shape seen 25 times, reply 4,2 played 76%
eeeee
eeWBW
BeeWB
eeeWW
AN
42B9.
eeeee pro open shape seen 25 times, reply 2,4 played 32%
eeeee
eeWWe
eeeBW
eBeBE
AN
24B8.
eeeee pro open shape seen 25 times, reply 2,3 played 96%
eeeee
eeWWe
eeBWW
eBeBB
AN
23B9.
eeeee pro open shape seen 25 times, reply 2,3 played 36%
eeeee
eeWWe
eBeee
eBWWE
AN
23B8:12B8.
eeeee pro open shape seen 25 times, reply 2,5 played 76%
eeeee
eeWWe
eWBBe
BeeeE
AN
25B9.
eeeee pro open shape seen 25 times, reply 2,3 played 44%
eeeee
eeWWe
eWBWe
eeBBB
AN
23B8.
eeeee pro open shape seen 25 times, reply 2,4 played 44%
eeeee
eeWWe
WeBBe
BBeeE
AN
24B8:23B8.
eeeee pro open shape seen 25 times, reply 2,4 played 68%
eeeee
eeWWe
WeBWe
eeeBB
AN
24B9.
eeeee pro open shape seen 25 times, reply 1,5 played 64%
eeeee
eeWWe
WBWBW
eeBBW
AN
15B9.
eeeee pro open shape seen 25 times, reply 5,2 played 52%
eeeee
eeWWB
eeBWB
eWWBE
AN
52B9.
eeeee pro open shape seen 25 times, reply 2,4 played 100%
eeeee
eeWWB
eeBWW
eBWBB
AN
24B9.
eeeee pro open shape seen 25 times, reply 3,4 played 72%
eeeee
eeWWW
eeeBB
eWeeE
AN
34B9.
eeeee pro open shape seen 25 times, reply 2,4 played 96%
eeeee
eeWWW
eeBWB
eBWBW
AN
24B9.
eeeee pro open shape seen 25 times, reply 2,5 played 52%
eeeee
eeWWW
eWBWB
eeBBW
AN
25B9:23B8.
eeeee pro open shape seen 25 times, reply 2,3 played 64%
eeeee
eeWWW
BeBBe
eeeeE
AN
23B9.
eeeee pro open shape seen 25 times, reply 3,2 played 32%
eeeee
eBWeB
eeeWe
eBeeE
AN
32B8.
eeeee pro open shape seen 25 times, reply 2,4 played 36%
eeeee
eBWeB
eeWee
eeeWW
AN
24B8:32B8.
eeeee pro open shape seen 25 times, reply 3,2 played 36%
eeeee
eBWeB
eeWeB
eeeWW
AN
32B8:22B8.
eeeee pro open shape seen 25 times, reply 3,2 played 76%
eeeee
eBWeB
Beeee
WeWeE
AN
32B9.
eeeee pro open shape seen 25 times, reply 2,4 played 80%
eeeee
eBWeB
BeBWe
eBWeE
AN
24B9.
eeeee pro open shape seen 25 times, reply 3,2 played 52%
eeeee
eBWeB
BWeee
BWeWE
AN
32B9:22B8.
eeeee pro open shape seen 25 times, reply 1,5 played 76%
eeeee
eBWeW
eeeWe
eBBWB
AN
15B9.
eeeee pro open shape seen 25 times, reply 2,2 played 48%
eeeee
eBWeW
BWeee
BeeeE
AN
22B8:34B8.
eeeee pro open shape seen 25 times, reply 3,2 played 76%
eeeee
eBWBe
eeeeB
eWeWW
AN
32B9.
eeeee pro open shape seen 25 times, reply 2,2 played 88%
eeeee
eBWBe
eeWWW
eBBWE
AN
22B9.
eeeee pro open shape seen 25 times, reply 2,4 played 44%
eeeee
eBWBW
eeeWe
eeeeE
AN
24B8.
eeeee pro open shape seen 25 times, reply 3,2 played 88%
eeeee
eBWBW
eeWWB
BBBBW
AN
32B9.
eeeee pro open shape seen 25 times, reply 2,4 played 72%
eeeee
eBWWe
eeBBW
eeeeE
AN
24B9.
eeeee pro edge shape seen 25 times, reply 1,5 played 88%
eeeee
eWeee
eeWWe
eWBBB
EN
15B9.
eeeee pro edge shape seen 25 times, reply 2,5 played 44%
eeeee
eWeee
eBWeW
eeeeW
EN
25B8:35B8.
eeeee pro edge shape seen 25 times, reply 3,2 played 52%
eeeee
eWeee
eWBBe
eeWBE
EN
32B9.
eeeee pro edge shape seen 25 times, reply 3,3 played 92%
eeeee
eWeBe
eeWBe
eWBBE
EN
33B9.
eeeee pro edge shape seen 25 times, reply 3,2 played 88%
eeeee
eWeWe
eBWee
eBeWE
EN
32B9.
eeeee pro edge shape seen 25 times, reply 4,3 played 40%
eeeee
eWBeB
eeWeW
eeeeE
EN
43B8.
eeeee pro edge shape seen 25 times, reply 2,2 played 64%
eeeee
eWBeW
eBWee
eeeeE
EN
22B9:44B8.
eeeee pro edge shape seen 25 times, reply 2,2 played 96%
eeeee
eWBBe
eBWWW
eWeeE
EN
22B9.
eeeee pro edge shape seen 25 times, reply 2,2 played 100%
eeeee
eWBBB
eeWWB
eeWBW
EN
22B9.
eeeee pro edge shape seen 25 times, reply 5,2 played 88%
eeeee
eWBBB
eeWWB
eWeBW
EN
52B9.
eeeee pro edge shape seen 25 times, reply 2,2 played 100%
eeeee
eWBBB
eBWeW
eWWeE
EN
22B9.
eeeee pro edge shape seen 25 times, reply 3,2 played 88%
eeeee
eWBWe
eWBBe
eWWBE
EN
32B9.
eeeee pro edge shape seen 25 times, reply 5,5 played 48%
eeeee
eWWee
eeBeW
eeeBE
EN
55B8.
eeeee pro open shape seen 25 times, reply 4,4 played 48%
eeeee
eWWeB
eeBee
eBeeE
AN
44B8:43B8.
eeeee pro open shape seen 25 times, reply 4,5 played 64%
eeeee
eWWeB
WBeBe
eBeeE
AN
45B9.
eeeee pro open shape seen 25 times, reply 2,5 played 44%
eeeee
eWWeW
eeeBB
eeeeE
AN
25B8.
eeeee pro open shape seen 25 times, reply 5,4 played 80%
eeeee
eWWeW
eeBee
WeeeE
AN
54B9.
eeeee pro open shape seen 25 times, reply 4,4 played 80%
eeeee
eWWeW
eBBee
eeeeW
AN
44B9.
eeeee pro open shape seen 25 times, reply 4,4 played 68%
eeeee
eWWeW
eWBee
eBeeE
AN
44B9.
eeeee pro open shape seen 25 times, reply 4,4 played 76%
eeeee
eWWeW
BeBee
eeeeE
AN
44B9.
eeeee pro open shape seen 25 times, reply 3,5 played 32%
eeeee
BeWeB
eeeee
BeeeW
AN
35B8.
eeeee pro open shape seen 25 times, reply 3,2 played 80%
eeeee
BeWBB
eeeWW
WeeeE
AN
32B9.
eeeee pro open shape seen 25 times, reply 4,2 played 60%
eeeee
BeWBW
eeeeB
eeeeE
AN
42B9:34B8.
eeeee pro open shape seen 25 times, reply 2,4 played 44%
eeeee
BeWWW
eeBeB
eeeeB
AN
24B8:23B8.
eeeee pro edge shape seen 25 times, reply 2,3 played 40%
eeeee
WeeBe
eeBee
eeBWE
EN
23B8:15B8.
eeeee pro edge shape seen 25 times, reply 1,5 played 100%
eeeee
WeeWe
BWWee
eBBBB
EN
15B9.
eeeee pro open shape seen 25 times, reply 4,3 played 44%
eeeee
WeWeW
eeeBB
eeeeE
AN
43B8:34B8.
eeeee pro open shape seen 25 times, reply 2,4 played 72%
eeeee
WeWeW
eeBWe
eeeBE
AN
24B9.
eeeee pro open shape seen 25 times, reply 2,5 played 88%
eeeeB
eeWee
eBWeW
WeBeE
AN
25B9.
eeeee pro open shape seen 25 times, reply 2,3 played 52%
eeeeB
eeWee
eWBee
WBeeE
AN
23B9:44B8.
eeeee pro open shape seen 25 times, reply 2,5 played 72%
eeeeB
eeWeB
eBWeW
eeeeW
AN
25B9.
eeeee pro open shape seen 25 times, reply 3,2 played 100%
eeeeB
eeWBe
eeWBW
eBWWB
AN
32B9.
eeeee pro open shape seen 25 times, reply 2,4 played 36%
eeeeB
eeWWB
eeeBW
BBeBW
AN
24B8.
eeeee pro open shape seen 25 times, reply 2,3 played 48%
eeeeB
eeWWB
eBeBW
eeeBE
AN
23B8.
eeeee pro open shape seen 25 times, reply 1,4 played 36%
eeeeB
eBWee
eWBee
eeeeE
AN
14B8.
eeeee pro open shape seen 25 times, reply 3,2 played 36%
eeeeB
eBWeW
eeeeW
eeeeW
AN
32B8.
eeeee pro open shape seen 25 times, reply 3,2 played 96%
eeeeB
eBWBe
eeWee
eWeBE
AN
32B9.
eeeee pro edge shape seen 25 times, reply 2,2 played 100%
eeeeB
eWBBe
eeWBe
eeWeE
EN
22B9.
eeeee pro edge shape seen 25 times, reply 2,2 played 80%
eeeeB
eWBBW
eeWWB
eeeeE
EN
22B9.
eeeee pro open shape seen 25 times, reply 3,2 played 100%
eeeeB
BBWee
eWWeB
eeeeB
AN
32B9.
eeeee pro open shape seen 25 times, reply 3,2 played 96%
eeeeB
BBWBe
WWWee
eeeeE
AN
32B9.
eeeee pro open shape seen 25 times, reply 3,2 played 36%
eeeeB
WeWeW
eeeeW
eeeeE
AN
32B8:42B8.
eeeee pro open shape seen 25 times, reply 2,4 played 40%
eeeeB
WeWWB
eeBBW
eeeWE
AN
24B8:35B8.
eeeee pro open shape seen 25 times, reply 3,4 played 76%
eeeeB
WWWeB
BBeee
eeeeE
AN
34B9.
eeeee pro open shape seen 25 times, reply 4,2 played 52%
eeeeW
eeWBW
eBeWB
eeeeW
AN
42B9:45B8.
eeeee pro open shape seen 25 times, reply 3,4 played 64%
eeeeW
eeWWB
eeeBe
BeeeE
AN
34B9.
eeeee pro open shape seen 25 times, reply 3,4 played 96%
eeeeW
eBWWe
eeeBe
eeeeE
AN
34B9.
eeeee pro open shape seen 25 times, reply 4,4 played 68%
eeeeW
eWWee
eeBee
BeeeE
AN
44B9.
eeeee pro open shape seen 25 times, reply 2,3 played 68%
eeeeW
BeWWe
eeBBW
eeeeB
AN
23B9.
eeeee pro open shape seen 25 times, reply 3,2 played 32%
eeeBe
eeWee
eeeeB
BeeeE
AN
32B8.
eeeee pro open shape seen 25 times, reply 4,3 played 80%
eeeBe
eeWee
eeeBe
BeeeB
AN
43B9.
eeeee pro open shape seen 25 times, reply 4,3 played 88%
eeeBe
eeWee
eeWBe
WeBeE
AN
43B9.
eeeee pro open shape seen 25 times, reply 4,3 played 88%
eeeBe
eeWee
eWeee
BWeBE
AN
43B9.
eeeee pro open shape seen 25 times, reply 4,3 played 100%
eeeBe
eeWeB
eWeBW
eeeeB
AN
43B9.
eeeee pro open shape seen 25 times, reply 2,2 played 72%
eeeBe
eeWBW
eBWWB
eeBBW
AN
22B9.
eeeee pro open shape seen 25 times, reply 3,2 played 36%
eeeBe
eeWWB
BeeBW
BeeeE
AN
32B8:34B8.
eeeee pro open shape seen 25 times, reply 3,2 played 96%
eeeBe
eBWee
eBWee
BWWeE
AN
32B9.
eeeee pro open shape seen 25 times, reply 3,2 played 80%
eeeBe
eBWeB
eeWeB
eeeWW
AN
32B9.
eeeee pro open shape seen 25 times, reply 3,2 played 100%
eeeBe
eBWWB
eeWBe
eeeeE
AN
32B9.
eeeee pro edge shape seen 25 times, reply 2,2 played 92%
eeeBe
eWBee
eBWeW
eBWeE
EN
22B9.
eeeee pro open shape seen 25 times, reply 4,3 played 52%
eeeBe
eWWee
eeeBe
eeWeE
AN
43B9.
eeeee pro open shape seen 25 times, reply 5,2 played 48%
eeeBe
eWWWB
eeWBe
eWBeE
AN
52B8.
eeeee pro open shape seen 25 times, reply 3,4 played 36%
eeeBe
BeWee
eeeBe
eWeeE
AN
34B8.
eeeee pro open shape seen 25 times, reply 2,1 played 56%
eeeBe
BeWWe
WWeee
eeeeE
AN
21B9.
eeeee pro open shape seen 25 times, reply 3,2 played 96%
eeeBe
BBWee
eWeWe
eeeeE
AN
32B9.
eeeee pro open shape seen 25 times, reply 3,2 played 100%
eeeBe
BBWBe
WWWee
eeeeW
AN
32B9.
eeeee pro open shape seen 25 times, reply 4,3 played 72%
eeeBe
WeWee
eeeBe
BeeBW
AN
43B9.
eeeee pro open shape seen 25 times, reply 4,3 played 84%
eeeBe
WeWee
eWeBe
eeeeE
AN
43B9.
eeeee pro open shape seen 25 times, reply 5,4 played 48%
eeeBe
WeWWB
eeeee
eeeeW
AN
54B8.
eeeee pro open shape seen 25 times, reply 3,2 played 56%
eeeBB
eeWeW
eWeee
eeeeE
AN
32B9.
eeeee pro open shape seen 25 times, reply 4,3 played 92%
eeeBB
eWWeW
eeBee
eeeeE
AN
43B9.
eeeee pro open shape seen 25 times, reply 4,3 played 84%
eeeBW
eeWeB
eeeBe
WeeeE
AN
43B9.
eeeee pro open shape seen 25 times, reply 4,1 played 56%
eeeBW
eeWWB
eeeee
BeeWE
AN
41B9.
eeeee pro open shape seen 25 times, reply 2,4 played 80%
eeeWe
eeWee
WeBWe
eeeeE
AN
24B9.
eeeee pro open shape seen 25 times, reply 4,3 played 76%
eeeWe
eeWeW
eWBWB
eeeBE
AN
43B9.
eeeee pro open shape seen 25 times, reply 2,2 played 68%
eeeWe
eBWee
eeeee
eWeWE
AN
22B9.
eeeee pro open shape seen 25 times, reply 3,2 played 88%
eeeWe
eBWBe
eeWBe
eeeeE
AN
32B9.
eeeee pro edge shape seen 25 times, reply 3,2 played 100%
eeeWe
eWBee
eWBee
eWBeE
EN
32B9.
eeeee pro open shape seen 25 times, reply 3,5 played 36%
eeeWe
eWWeW
eeeWB
eeeBE
AN
35B8:55B8.
eeeee pro open shape seen 25 times, reply 5,4 played 64%
eeeWB
eWWBe
eeeee
eWWBE
AN
54B9.
eeeee pro open shape seen 25 times, reply 3,4 played 96%
eeeWW
eBWBW
eeeBW
eeeeB
AN
34B9.
eeeee pro open shape seen 25 times, reply 2,1 played 32%
eeeWW
eBWWB
eeWBB
eeeeE
AN
21B8.
eeeee pro edge shape seen 25 times, reply 3,3 played 64%
eeBee
eWeee
eeeee
eeWeB
EN
33B9.
eeeee pro edge shape seen 25 times, reply 4,4 played 76%
eeBee
eWeee
eBWee
eWeeE
EN
44B9.
eeeee pro edge shape seen 25 times, reply 2,5 played 72%
eeBee
eWeee
eBWWe
eeBBE
EN
25B9.
eeeee pro edge shape seen 25 times, reply 2,2 played 64%
eeBee
eWBWe
eBWWe
eeBeE
EN
22B9:25B8.
eeeee pro open shape seen 25 times, reply 2,2 played 80%
eeBeB
eeWee
BBWee
eWeeE
AN
22B9.
eeeee pro open shape seen 25 times, reply 4,2 played 100%
eeBeB
eBWBW
eWeWe
eeWeE
AN
42B9.
eeeee pro edge shape seen 25 times, reply 3,3 played 100%
eeBeB
eWeBW
eeBWe
eeBWE
EN
33B9.
eeeee pro open shape seen 25 times, reply 4,3 played 48%
eeBeB
eWWee
eeeee
eBeeE
AN
43B8.
eeeee pro open shape seen 25 times, reply 3,5 played 52%
eeBeB
eWWee
BBWeW
BWeeE
AN
35B9:22B8.
eeeee pro edge shape seen 25 times, reply 2,5 played 100%
eeBeW
eWeee
eBWWe
eeBBW
EN
25B9.
eeeee pro open shape seen 25 times, reply 4,3 played 64%
eeBeW
eWWee
eBBeW
eeeeE
AN
43B9:13B8.
eeeee pro edge shape seen 25 times, reply 2,2 played 92%
eeBBW
eWBWW
eeWBe
eeWBE
EN
22B9.
eeeee pro open shape seen 25 times, reply 2,2 played 40%
eeBWe
eeWee
eeeee
BeeWE
AN
22B8.
eeeee pro open shape seen 25 times, reply 2,3 played 100%
eeBWe
eeWeW
WBBWW
BWWBE
AN
23B9.
eeeee pro open shape seen 25 times, reply 4,3 played 84%
eeBWe
eWWee
eeeBe
eWBeE
AN
43B9.
eeeee pro open shape seen 25 times, reply 4,3 played 92%
eeBWe
eWWee
eeeBe
WeBeE
AN
43B9.
eeeee pro open shape seen 25 times, reply 4,1 played 48%
eeBWe
eWWBe
eeeee
eWeWE
AN
41B8.
eeeee pro edge shape seen 25 times, reply 5,4 played 100%
eeWee
eWeee
eWBBe
eBWWE
EN
54B9.
eeeee pro edge shape seen 25 times, reply 2,4 played 48%
eeWee
eWeeW
eeBee
eeBWE
EN
24B8:33B8.
eeeee pro edge shape seen 25 times, reply 3,3 played 100%
eeWee
eWeWe
eBWBe
eWBeE
EN
33B9.
eeeee pro edge shape seen 25 times, reply 4,2 played 72%
eeWee
eWBeW
eeeeB
eeBeB
EN
42B9.
eeeee pro open shape seen 25 times, reply 4,4 played 32%
eeWeB
eeWBe
BeWee
eeeeE
AN
44B8.
eeeee pro open shape seen 25 times, reply 5,4 played 36%
eeWeB
eBWee
eeWee
BeeeE
AN
54B8.
eeeee pro open shape seen 25 times, reply 4,3 played 56%
eeWBe
eWWee
eBWBe
eeBeE
AN
43B9.
eeeee pro open shape seen 25 times, reply 5,4 played 36%
eeWBe
eWWWB
WBeBe
WBeeE
AN
54B8.
eeeee pro edge shape seen 25 times, reply 2,2 played 100%
eeWBB
eWBBe
eWeee
eeeBE
EN
22B9.
eeeee pro edge shape seen 25 times, reply 2,4 played 72%
eeWWB
eWBBe
eeeee
eeWeB
EN
24B9.
eeeee pro edge shape seen 25 times, reply 2,4 played 56%
eeWWW
eWBBW
eeBWe
eeBWE
EN
24B9.
eeeee pro edge shape seen 25 times, reply 3,2 played 72%
eBeWe
eWeWe
eeWBe
eeWBE
EN
32B9.
eeeee pro edge shape seen 25 times, reply 1,3 played 100%
eBeWW
eWWeB
eBBee
eeeeE
EN
13B9.
eeeee pro corner shape seen 25 times, reply 3,2 played 60%
eWeee
eBWee
eeBWe
eeBeE
CN
32B9:43B8.
eeeee pro corner shape seen 25 times, reply 1,2 played 100%
eWeee
eBWWW
eeBBB
eBeeE
CN
12B9.
eeeee pro open shape seen 25 times, reply 4,4 played 68%
eWeeB
BBWWe
eWBeB
eeeeE
AN
44B9:35B8.
eeeee pro edge shape seen 25 times, reply 3,5 played 92%
eWeBe
eWBee
eeWBe
eeeWE
EN
35B9.
eeeee pro corner shape seen 25 times, reply 4,2 played 92%
eWBee
eWBWB
eeWBe
eWWBE
CN
42B9.
eeeee pro corner shape seen 25 times, reply 2,1 played 56%
WBeee
eWBBe
eeWeB
eWeWE
CN
21B9.
eeeee pro corner shape seen 25 times, reply 2,1 played 84%
WBeee
eWBBB
eWWBW
eeeWE
CN
21B9.
eeeee pro corner shape seen 25 times, reply 3,2 played 96%
WBeeB
eWBBW
eWWWB
eeeeB
CN
32B9.
eeeBe pro edge shape seen 25 times, reply 5,3 played 72%
eeWee
eWBWe
eBeBe
eeBeE
EN
53B9.
eeeWe pro edge shape seen 25 times, reply 3,3 played 56%
eeeee
eWeee
eBWee
eBWeE
EN
33B9.
eeeWe pro edge shape seen 25 times, reply 2,4 played 92%
eeWee
eWBBe
eeeee
eeBWE
EN
24B9.
eeeWe pro edge shape seen 25 times, reply 3,5 played 56%
eWWee
WeWBB
eWBee
eBeeE
EN
35B9:45B8.
eeBBB pro edge shape seen 25 times, reply 2,1 played 96%
eBWWW
eWeee
eeeee
eeWeE
EN
21B9.
eeWee pro edge shape seen 25 times, reply 2,2 played 96%
eeeeB
eWBee
eeWBe
eeWeB
EN
22B9.
eeWBe pro edge shape seen 25 times, reply 2,2 played 100%
eeeBe
eWBee
eBWWe
eWeeE
EN
22B9.
eeWBe pro edge shape seen 25 times, reply 3,5 played 48%
eeWBe
eWeee
eWBee
eBeeE
EN
35B8:45B8.
eeeee pro open shape seen 24 times, reply 3,4 played 33%
eeeee
eeWee
eeeeB
BBeeE
AN
34B8.
eeeee pro open shape seen 24 times, reply 5,2 played 41%
eeeee
eeWee
eeeeB
BWeeE
AN
52B8.
eeeee pro open shape seen 24 times, reply 3,4 played 50%
eeeee
eeWee
eeeBB
eeBWE
AN
34B9.
eeeee pro open shape seen 24 times, reply 2,4 played 62%
eeeee
eeWee
eeeWe
BeWBE
AN
24B9.
eeeee pro open shape seen 24 times, reply 2,3 played 37%
eeeee
eeWee
eeBeW
eeeWB
AN
23B8.
eeeee pro open shape seen 24 times, reply 2,4 played 100%
eeeee
eeWee
eeBWe
BBWBW
AN
24B9.
eeeee pro open shape seen 24 times, reply 2,4 played 91%
eeeee
eeWee
eeBWW
WWBWB
AN
24B9.
eeeee pro open shape seen 24 times, reply 3,4 played 37%
eeeee
eeWee
eBeeB
eeeeW
AN
34B8.
eeeee pro open shape seen 24 times, reply 3,4 played 70%
eeeee
eeWee
eBeBe
eWBeW
AN
34B9.
eeeee pro open shape seen 24 times, reply 2,3 played 87%
eeeee
eeWee
eBeWe
eBWWE
AN
23B9.
eeeee pro open shape seen 24 times, reply 2,3 played 91%
eeeee
eeWee
eBBWW
eeWBW
AN
23B9.
eeeee pro open shape seen 24 times, reply 4,3 played 87%
eeeee
eeWee
eBWBW
eBWBB
AN
43B9.
eeeee pro open shape seen 24 times, reply 4,3 played 50%
eeeee
eeWee
eWBeB
BeeeE
AN
43B9.
eeeee pro open shape seen 24 times, reply 4,4 played 83%
eeeee
eeWee
eWBeB
BeWBE
AN
44B9.
eeeee pro open shape seen 24 times, reply 2,3 played 50%
eeeee
eeWee
eWBeW
eBeeW
AN
23B9.
eeeee pro open shape seen 24 times, reply 3,4 played 45%
eeeee
eeWee
BeeeB
eeBeE
AN
34B8.
eeeee pro open shape seen 24 times, reply 2,4 played 79%
eeeee
eeWee
BeBWW
BeWBB
AN
24B9.
eeeee pro open shape seen 24 times, reply 2,4 played 33%
eeeee
eeWee
WeBWW
eeeeB
AN
24B8.
eeeee pro open shape seen 24 times, reply 4,3 played 33%
eeeee
eeWeB
eeeWB
BBBBW
AN
43B8.
eeeee pro open shape seen 24 times, reply 4,4 played 45%
eeeee
eeWeB
eeBeB
eeeWW
AN
44B8.
eeeee pro open shape seen 24 times, reply 2,3 played 62%
eeeee
eeWeB
eeBWW
eeBBB
AN
23B9.
eeeee pro open shape seen 24 times, reply 3,4 played 70%
eeeee
eeWeB
eBeBW
eWBeE
AN
34B9.
eeeee pro open shape seen 24 times, reply 2,3 played 62%
eeeee
eeWeB
eBWeB
eBWeB
AN
23B9.
eeeee pro open shape seen 24 times, reply 4,4 played 37%
eeeee
eeWeB
eWBeW
eeeeE
AN
44B8.
eeeee pro open shape seen 24 times, reply 1,3 played 37%
eeeee
eeWeW
eeeee
BeeWE
AN
13B8.
eeeee pro open shape seen 24 times, reply 2,3 played 79%
eeeee
eeWeW
eeBWe
WeBeE
AN
23B9.
eeeee pro open shape seen 24 times, reply 2,4 played 95%
eeeee
eeWeW
eeBWW
eeWBB
AN
24B9.
eeeee pro open shape seen 24 times, reply 4,3 played 33%
eeeee
eeWeW
eeWBe
eeBeE
AN
43B8.
eeeee pro open shape seen 24 times, reply 2,3 played 54%
eeeee
eeWeW
eWBWe
eeBWE
AN
23B9:25B8.
eeeee pro open shape seen 24 times, reply 2,3 played 83%
eeeee
eeWeW
eWBWe
eeBWB
AN
23B9.
eeeee pro open shape seen 24 times, reply 2,4 played 45%
eeeee
eeWeW
WeBWe
eeeBW
AN
24B8:54B8.
eeeee pro open shape seen 24 times, reply 2,3 played 45%
eeeee
eeWeW
WeBWe
eeBeE
AN
23B8:45B8.
eeeee pro open shape seen 24 times, reply 4,4 played 95%
eeeee
eeWeW
WWBee
BBWeE
AN
44B9.
eeeee pro open shape seen 24 times, reply 3,2 played 75%
eeeee
eeWBe
eeeeB
BeWWW
AN
32B9.
eeeee pro open shape seen 24 times, reply 3,2 played 75%
eeeee
eeWBe
eeeeB
WeeWW
AN
32B9.
eeeee pro open shape seen 24 times, reply 4,2 played 37%
eeeee
eeWBe
eeeWB
WeeeB
AN
42B8.
eeeee pro open shape seen 24 times, reply 4,2 played 41%
eeeee
eeWBe
eeBWB
BeBWE
AN
42B8:23B8.
eeeee pro open shape seen 24 times, reply 4,1 played 37%
eeeee
eeWBe
eeWee
eBeWW
AN
41B8.
eeeee pro open shape seen 24 times, reply 4,2 played 66%
eeeee
eeWBe
eeWee
WeeBB
AN
42B9.
eeeee pro open shape seen 24 times, reply 4,2 played 54%
eeeee
eeWBe
eeWBe
eeWWW
AN
42B9:32B8.
eeeee pro open shape seen 24 times, reply 4,2 played 50%
eeeee
eeWBe
eeWBe
BBWBW
AN
42B9:32B8.
eeeee pro open shape seen 24 times, reply 4,2 played 66%
eeeee
eeWBe
eeWWB
eBeeW
AN
42B9.
eeeee pro open shape seen 24 times, reply 3,4 played 54%
eeeee
eeWBe
eBeeB
eBWWW
AN
34B9.
eeeee pro open shape seen 24 times, reply 4,4 played 100%
eeeee
eeWBe
eWeee
eBWeE
AN
44B9.
eeeee pro open shape seen 24 times, reply 4,1 played 33%
eeeee
eeWBe
eWeee
BBWWW
AN
41B8.
eeeee pro open shape seen 24 times, reply 4,2 played 50%
eeeee
eeWBe
BeWBe
BeWWB
AN
42B9:32B8.
eeeee pro open shape seen 24 times, reply 3,2 played 41%
eeeee
eeWBe
BWeee
BeeWE
AN
32B8.
eeeee pro open shape seen 24 times, reply 4,2 played 41%
eeeee
eeWBe
WeWee
eeeeW
AN
42B8.
eeeee pro open shape seen 24 times, reply 4,2 played 45%
eeeee
eeWBe
WeWee
WeeeE
AN
42B8.
eeeee pro open shape seen 24 times, reply 4,2 played 33%
eeeee
eeWBe
WWeee
BWBBE
AN
42B8.
eeeee pro open shape seen 24 times, reply 3,2 played 54%
eeeee
eeWBB
eeeWW
eBeWB
AN
32B9.
eeeee pro open shape seen 24 times, reply 3,2 played 66%
eeeee
eeWBB
eeeWW
WWeeE
AN
32B9.
eeeee pro open shape seen 24 times, reply 2,4 played 62%
eeeee
eeWBB
eeBWe
eeWeW
AN
24B9:32B8.
eeeee pro open shape seen 24 times, reply 3,2 played 41%
eeeee
eeWBB
eeBWB
WeeWW
AN
32B8.
eeeee pro open shape seen 24 times, reply 3,2 played 41%
eeeee
eeWBB
eeBWW
eeWWE
AN
32B8.
eeeee pro open shape seen 24 times, reply 1,3 played 45%
eeeee
eeWBB
eeWee
BeWBB
AN
13B8:32B8.
eeeee pro open shape seen 24 times, reply 3,2 played 54%
eeeee
eeWBB
eeWeW
BeeWE
AN
32B9.
eeeee pro open shape seen 24 times, reply 3,2 played 50%
eeeee
eeWBB
eeWBW
eWBWE
AN
32B9.
eeeee pro open shape seen 24 times, reply 3,2 played 37%
eeeee
eeWBB
eBBWW
eeWBE
AN
32B8:23B8.
eeeee pro open shape seen 24 times, reply 4,4 played 79%
eeeee
eeWBB
eWBeB
eeWBW
AN
44B9.
eeeee pro open shape seen 24 times, reply 2,5 played 41%
eeeee
eeWBB
eWBWW
eeBeE
AN
25B8.
eeeee pro open shape seen 24 times, reply 3,4 played 58%
eeeee
eeWBB
BeeWB
eeeeW
AN
34B9.
eeeee pro open shape seen 24 times, reply 1,2 played 50%
eeeee
eeWBB
BeWBW
eWeWB
AN
12B9.
eeeee pro open shape seen 24 times, reply 4,2 played 75%
eeeee
eeWBW
eeeWB
BeeWW
AN
42B9.
eeeee pro open shape seen 24 times, reply 4,2 played 91%
eeeee
eeWBW
eeBWB
BeBWE
AN
42B9.
eeeee pro open shape seen 24 times, reply 4,2 played 91%
eeeee
eeWBW
eeWBe
eeeWB
AN
42B9.
eeeee pro open shape seen 24 times, reply 4,2 played 37%
eeeee
eeWBW
eBeeB
eeeeB
AN
42B8:44B8.
eeeee pro open shape seen 24 times, reply 3,4 played 37%
eeeee
eeWBW
eBeeB
eBWWE
AN
34B8.
eeeee pro open shape seen 24 times, reply 4,2 played 41%
eeeee
eeWBW
eBWWB
eWBBW
AN
42B8.
eeeee pro open shape seen 24 times, reply 2,4 played 58%
eeeee
eeWWe
eeBBW
WWeeE
AN
24B9.
eeeee pro open shape seen 24 times, reply 2,3 played 45%
eeeee
eeWWe
eeBWB
eBBBW
AN
23B8:15B8.
eeeee pro open shape seen 24 times, reply 2,4 played 83%
eeeee
eeWWe
eeBWB
eWBWE
AN
24B9.
eeeee pro open shape seen 24 times, reply 3,4 played 79%
eeeee
eeWWe
eBeBW
eWeBE
AN
34B9.
eeeee pro open shape seen 24 times, reply 5,1 played 37%
eeeee
eeWWB
eBeeB
eBWWE
AN
51B8:12B8.
eeeee pro open shape seen 24 times, reply 3,4 played 62%
eeeee
eeWWB
eBeBW
eeeeE
AN
34B9.
eeeee pro open shape seen 24 times, reply 2,3 played 91%
eeeee
eeWWW
eeBeB
eBeeB
AN
23B9.
eeeee pro open shape seen 24 times, reply 2,5 played 50%
eeeee
eeWWW
eBeBe
eeeBE
AN
25B9.
eeeee pro open shape seen 24 times, reply 2,3 played 83%
eeeee
eeWWW
BeBBB
eeeeE
AN
23B9.
eeeee pro open shape seen 24 times, reply 3,2 played 79%
eeeee
eBWeB
eeeee
eWWeB
AN
32B9.
eeeee pro open shape seen 24 times, reply 3,2 played 45%
eeeee
eBWeB
eBWee
eeeWE
AN
32B8:35B8.
eeeee pro open shape seen 24 times, reply 3,2 played 62%
eeeee
eBWeB
eBWee
eBWeW
AN
32B9:22B8.
eeeee pro open shape seen 24 times, reply 3,4 played 54%
eeeee
eBWeB
eWeBW
eeeeW
AN
34B9.
eeeee pro open shape seen 24 times, reply 2,5 played 75%
eeeee
eBWeW
BWeWB
eeeeB
AN
25B9.
eeeee pro open shape seen 24 times, reply 3,2 played 87%
eeeee
eBWBe
eeWeB
eeeWW
AN
32B9.
eeeee pro open shape seen 24 times, reply 3,2 played 91%
eeeee
eBWBe
eBWeW
eBWeE
AN
32B9.
eeeee pro open shape seen 24 times, reply 3,2 played 100%
eeeee
eBWBB
eeeWB
eeeWW
AN
32B9.
eeeee pro open shape seen 24 times, reply 4,2 played 62%
eeeee
eBWBW
eeeWB
eBeWE
AN
42B9:52B8.
eeeee pro open shape seen 24 times, reply 2,4 played 54%
eeeee
eBWWe
eeeee
WeWeE
AN
24B9:22B8.
eeeee pro open shape seen 24 times, reply 3,4 played 66%
eeeee
eBWWe
eeeBe
eBeeB
AN
34B9.
eeeee pro open shape seen 24 times, reply 1,4 played 66%
eeeee
eBWWe
eWBee
BeeeE
AN
14B9.
eeeee pro open shape seen 24 times, reply 1,4 played 33%
eeeee
eBWWe
eWBWe
eeBeE
AN
14B8.
eeeee pro open shape seen 24 times, reply 5,5 played 62%
eeeee
eBWWW
eBWBB
eeBWE
AN
55B9.
eeeee pro edge shape seen 24 times, reply 2,4 played 87%
eeeee
eWeee
eeBBB
eBWWW
EN
24B9.
eeeee pro edge shape seen 24 times, reply 3,3 played 66%
eeeee
eWeee
eBeWW
eeeeB
EN
33B9.
eeeee pro edge shape seen 24 times, reply 2,5 played 70%
eeeee
eWeeW
eBWWB
eeBBE
EN
25B9.
eeeee pro edge shape seen 24 times, reply 2,2 played 37%
eeeee
eWeBe
eeeee
eeWWW
EN
22B8.
eeeee pro edge shape seen 24 times, reply 2,4 played 95%
eeeee
eWeBe
eeBee
eWBeE
EN
24B9.
eeeee pro edge shape seen 24 times, reply 2,2 played 66%
eeeee
eWBee
eeeBe
eeWWW
EN
22B9.
eeeee pro edge shape seen 24 times, reply 1,5 played 100%
eeeee
eWBee
eBWWW
eWBeE
EN
15B9.
eeeee pro edge shape seen 24 times, reply 3,2 played 58%
eeeee
eWBee
eWBee
eWBeB
EN
32B9.
eeeee pro edge shape seen 24 times, reply 4,5 played 58%
eeeee
eWBee
eWBeW
eBWeE
EN
45B9.
eeeee pro edge shape seen 24 times, reply 2,2 played 95%
eeeee
eWBeW
eBWWe
eeBeE
EN
22B9.
eeeee pro edge shape seen 24 times, reply 2,2 played 79%
eeeee
eWBBB
eeWee
eeeeE
EN
22B9.
eeeee pro edge shape seen 24 times, reply 2,2 played 83%
eeeee
eWBBB
eWWBW
eeeWE
EN
22B9.
eeeee pro edge shape seen 24 times, reply 3,2 played 100%
eeeee
eWBWe
eeWBW
eeWBB
EN
32B9.
eeeee pro edge shape seen 24 times, reply 3,2 played 100%
eeeee
eWBWW
eeWBB
eeeeE
EN
32B9.
eeeee pro edge shape seen 24 times, reply 2,5 played 70%
eeeee
eWWee
eBWee
eeBBE
EN
25B9.
eeeee pro edge shape seen 24 times, reply 4,2 played 45%
eeeee
eWWBe
eeBee
eeeBE
EN
42B8:24B8.
eeeee pro open shape seen 24 times, reply 2,5 played 33%
eeeee
eWWWe
eBWBW
eeBBW
AN
25B8.
eeeee pro edge shape seen 24 times, reply 3,5 played 75%
eeeee
eWWWB
eWBBB
eBeeE
EN
35B9.
eeeee pro open shape seen 24 times, reply 5,2 played 95%
eeeee
eWWWB
BeeBe
WWWBE
AN
52B9.
eeeee pro edge shape seen 24 times, reply 2,4 played 75%
eeeee
eWWWW
eeBBe
eeeeB
EN
24B9.
eeeee pro open shape seen 24 times, reply 2,3 played 58%
eeeee
BeWeW
eeeee
eBeeW
AN
23B9.
eeeee pro open shape seen 24 times, reply 3,5 played 100%
eeeee
BeWeW
eBWeB
eeeeW
AN
35B9.
eeeee pro open shape seen 24 times, reply 3,2 played 91%
eeeee
BeWBB
eeeWB
eeWeW
AN
32B9.
eeeee pro open shape seen 24 times, reply 3,2 played 83%
eeeee
BeWBB
eeWWe
WeeeE
AN
32B9.
eeeee pro open shape seen 24 times, reply 3,2 played 100%
eeeee
BBWBB
eWWWW
eeeeW
AN
32B9.
eeeee pro open shape seen 24 times, reply 4,4 played 45%
eeeee
WeWeW
eeeeB
eeeeE
AN
44B8.
eeeee pro open shape seen 24 times, reply 4,2 played 66%
eeeee
WeWBW
eeeWB
eeeWW
AN
42B9:52B8.
eeeee pro edge shape seen 24 times, reply 1,2 played 100%
eeeee
WBBBB
eWeWW
eeWeE
EN
12B9.
eeeee pro open shape seen 24 times, reply 2,3 played 75%
eeeeB
eeWee
eeBWW
eBeBE
AN
23B9.
eeeee pro open shape seen 24 times, reply 1,2 played 37%
eeeeB
eeWee
eBeWB
eeeWE
AN
12B8.
eeeee pro open shape seen 24 times, reply 2,3 played 62%
eeeeB
eeWee
eBWee
eBWeW
AN
23B9.
eeeee pro open shape seen 24 times, reply 4,4 played 33%
eeeeB
eeWee
eWBeB
eeeeE
AN
44B8.
eeeee pro open shape seen 24 times, reply 3,2 played 41%
eeeeB
eeWeW
eeeeW
BeWeE
AN
32B8.
eeeee pro open shape seen 24 times, reply 2,4 played 54%
eeeeB
eeWeW
eeBeW
WeeeE
AN
24B9.
eeeee pro open shape seen 24 times, reply 3,2 played 79%
eeeeB
eeWBe
eeeWB
eWeeW
AN
32B9.
eeeee pro open shape seen 24 times, reply 3,2 played 62%
eeeeB
eBWee
eeeee
WeeeE
AN
32B9.
eeeee pro open shape seen 24 times, reply 3,2 played 62%
eeeeB
eBWee
eeWee
WeeeE
AN
32B9.
eeeee pro open shape seen 24 times, reply 3,2 played 45%
eeeeB
eBWee
eBWee
eeeeE
AN
32B8.
eeeee pro open shape seen 24 times, reply 3,2 played 95%
eeeeB
eBWee
BeWeB
eeeeB
AN
32B9.
eeeee pro edge shape seen 24 times, reply 3,2 played 83%
eeeeB
eWBeB
eeWee
eeeBE
EN
32B9.
eeeee pro edge shape seen 24 times, reply 2,2 played 58%
eeeeB
eWBBW
eBWWe
eeBWE
EN
22B9:25B8.
eeeee pro open shape seen 24 times, reply 3,4 played 33%
eeeeB
BeWee
eBeeW
eeeeE
AN
34B8.
eeeee pro open shape seen 24 times, reply 5,4 played 62%
eeeeB
BeWBW
eeeWe
eeeeW
AN
54B9:42B8.
eeeee pro open shape seen 24 times, reply 4,2 played 95%
eeeeB
BeWBW
eeBWe
eeBWE
AN
42B9.
eeeee pro open shape seen 24 times, reply 3,4 played 54%
eeeeW
eeWee
eBeBe
eeeeW
AN
34B9.
eeeee pro open shape seen 24 times, reply 3,4 played 41%
eeeeW
eeWeW
BeeeB
eeeeE
AN
34B8.
eeeee pro open shape seen 24 times, reply 4,2 played 91%
eeeeW
eeWBW
eBWBB
eeBWW
AN
42B9.
eeeee pro open shape seen 24 times, reply 2,4 played 58%
eeeeW
eBWeW
eeeWB
eeeeE
AN
24B9.
eeeee pro open shape seen 24 times, reply 4,2 played 91%
eeeeW
eBWBB
eeeWW
eeeeE
AN
42B9.
eeeee pro edge shape seen 24 times, reply 3,3 played 87%
eeeeW
eWeWW
eBeee
eeBWW
EN
33B9.
eeeee pro open shape seen 24 times, reply 3,4 played 37%
eeeeW
WeWee
BBeBe
eeeeE
AN
34B8:23B8.
eeeee pro open shape seen 24 times, reply 5,5 played 45%
eeeeW
WeWWB
eeeBW
eeeeE
AN
55B8:45B8.
eeeee pro open shape seen 24 times, reply 4,3 played 45%
eeeBe
eeWee
eeeBe
BeWWW
AN
43B8:32B8.
eeeee pro open shape seen 24 times, reply 1,5 played 66%
eeeBe
eeWee
eBWeW
eWBWE
AN
15B9.
eeeee pro open shape seen 24 times, reply 4,3 played 66%
eeeBe
eeWee
eWBWe
eeBWE
AN
43B9:25B8.
eeeee pro open shape seen 24 times, reply 4,3 played 83%
eeeBe
eeWee
WeeBe
eWeeE
AN
43B9.
eeeee pro open shape seen 24 times, reply 3,2 played 45%
eeeBe
eeWWB
eWeBW
eeeeW
AN
32B8.
eeeee pro open shape seen 24 times, reply 3,2 played 91%
eeeBe
eBWee
eWWeW
eWeeE
AN
32B9.
eeeee pro edge shape seen 24 times, reply 2,2 played 79%
eeeBe
eWeee
eeeBB
eeWWB
EN
22B9.
eeeee pro edge shape seen 24 times, reply 2,2 played 62%
eeeBe
eWBee
eWWBB
eeeWW
EN
22B9:31B8.
eeeee pro edge shape seen 24 times, reply 2,2 played 91%
eeeBe
eWBBe
eWBWW
eeWeE
EN
22B9.
eeeee pro edge shape seen 24 times, reply 5,3 played 75%
eeeBe
eWBWe
eeWBB
eeWeE
EN
53B9.
eeeee pro edge shape seen 24 times, reply 3,2 played 100%
eeeBe
eWBWe
eBWee
eeeeE
EN
32B9.
eeeee pro edge shape seen 24 times, reply 5,3 played 100%
eeeBe
eWBWe
eWWBB
eeBWE
EN
53B9.
eeeee pro open shape seen 24 times, reply 3,2 played 79%
eeeBe
BeWee
eeeee
eWeWE
AN
32B9.
eeeee pro open shape seen 24 times, reply 3,2 played 70%
eeeBe
BeWWB
BeeBW
BeeeW
AN
32B9.
eeeee pro edge shape seen 24 times, reply 2,2 played 70%
eeeBe
WeBee
eeBWe
eWWeE
EN
22B9.
eeeee pro open shape seen 24 times, reply 4,3 played 75%
eeeBe
WeWee
eeeBe
WeeeB
AN
43B9.
eeeee pro open shape seen 24 times, reply 4,3 played 62%
eeeBe
WeWee
eeeBe
WeBeE
AN
43B9.
eeeee pro edge shape seen 24 times, reply 1,2 played 95%
eeeBe
WBBee
eWWWe
eeeeW
EN
12B9.
eeeee pro edge shape seen 24 times, reply 2,2 played 87%
eeeBe
WBWBe
eWBBe
eeWeE
EN
22B9.
eeeee pro open shape seen 24 times, reply 3,2 played 70%
eeeBB
eBWeW
eWWee
eeeeE
AN
32B9.
eeeee pro open shape seen 24 times, reply 3,2 played 91%
eeeBB
eBWWe
eeeee
WeeeE
AN
32B9.
eeeee pro open shape seen 24 times, reply 3,2 played 100%
eeeBB
BBWWB
WWWeW
eeeeE
AN
32B9.
eeeee pro open shape seen 24 times, reply 3,2 played 37%
eeeBW
eeWWB
WeeBe
eeeeE
AN
32B8.
eeeee pro open shape seen 24 times, reply 3,4 played 58%
eeeWe
eeWee
eeeBe
BeeeE
AN
34B9.
eeeee pro open shape seen 24 times, reply 2,3 played 54%
eeeWe
eeWee
eeBeW
BeeBB
AN
23B9.
eeeee pro open shape seen 24 times, reply 4,4 played 58%
eeeWe
eeWee
eWBeB
BBeeE
AN
44B9:43B8.
eeeee pro open shape seen 24 times, reply 4,4 played 91%
eeeWe
eeWBW
eeeeB
BeeeE
AN
44B9.
eeeee pro open shape seen 24 times, reply 2,2 played 58%
eeeWe
eBWBe
eeeWW
eeeeE
AN
22B9.
eeeee pro open shape seen 24 times, reply 2,4 played 45%
eeeWe
eWWee
eeBWe
eeBeE
AN
24B8:53B8.
eeeee pro open shape seen 24 times, reply 4,5 played 62%
eeeWe
eWWee
eBeBe
eBeeE
AN
45B9.
eeeee pro open shape seen 24 times, reply 2,4 played 50%
eeeWe
WeWeB
eeBee
eeeeE
AN
24B9:43B8.
eeeee pro open shape seen 24 times, reply 4,4 played 95%
eeeWB
eeWBW
eeeee
WeeeE
AN
44B9.
eeeee pro open shape seen 24 times, reply 3,2 played 45%
eeeWB
BeWBe
eeeee
eeeeB
AN
32B8:44B8.
eeeee pro open shape seen 24 times, reply 4,4 played 66%
eeeWB
WWWWB
WBBeB
BBeeE
AN
44B9.
eeeee pro open shape seen 24 times, reply 3,4 played 58%
eeeWW
eeWBB
eeeee
BeeeB
AN
34B9.
eeeee pro edge shape seen 24 times, reply 2,4 played 91%
eeeWW
eWeBW
eeBeB
eeeeE
EN
24B9.
eeeee pro open shape seen 24 times, reply 4,5 played 50%
eeeWW
eWWBB
eeeee
eeeeW
AN
45B9.
eeeee pro open shape seen 24 times, reply 4,4 played 95%
eeeWW
eWWBW
eBBeB
eeeeE
AN
44B9.
eeeee pro edge shape seen 24 times, reply 3,3 played 100%
eeBee
eWeeW
eBWee
eeBWE
EN
33B9.
eeeee pro open shape seen 24 times, reply 1,4 played 58%
eeBee
eWWWe
eeeee
eBeeW
AN
14B9.
eeeee pro open shape seen 24 times, reply 4,2 played 33%
eeBeW
eBWee
eWeWe
eeeeE
AN
42B8:22B8.
eeeee pro edge shape seen 24 times, reply 2,5 played 95%
eeBeW
eWeWB
eBWWe
eeBBE
EN
25B9.
eeeee pro open shape seen 24 times, reply 4,2 played 54%
eeBeW
eWWee
eeeee
eeeeB
AN
42B9.
eeeee pro open shape seen 24 times, reply 2,5 played 66%
eeBeW
eWWWe
eeeee
eeeBE
AN
25B9.
eeeee pro open shape seen 24 times, reply 2,2 played 50%
eeBeW
WeWee
eeeee
eeeeB
AN
22B9.
eeeee pro open shape seen 24 times, reply 2,2 played 83%
eeBBe
eeWWW
eeeee
BeeeE
AN
22B9.
eeeee pro open shape seen 24 times, reply 2,3 played 83%
eeBBe
BeWWe
eeeee
eeWeE
AN
23B9.
eeeee pro open shape seen 24 times, reply 4,1 played 50%
eeBWe
eeWBe
eeeee
WeeeE
AN
41B9.
eeeee pro edge shape seen 24 times, reply 1,5 played 95%
eeBWe
eWeWe
eBWee
eWBBE
EN
15B9.
eeeee pro edge shape seen 24 times, reply 2,2 played 79%
eeBWe
eWWBe
eBWBe
eeeeE
EN
22B9.
eeeee pro open shape seen 24 times, reply 4,3 played 95%
eeBWe
WeWee
eeeBe
BeeeE
AN
43B9.
eeeee pro open shape seen 24 times, reply 3,4 played 100%
eeBWe
WeWBW
eeeBW
eeeWB
AN
34B9.
eeeee pro open shape seen 24 times, reply 4,4 played 100%
eeBWe
WWWBW
BBBeB
eeeeE
AN
44B9.
eeeee pro open shape seen 24 times, reply 4,4 played 37%
eeWee
eeWBB
BeWeW
eeeeE
AN
44B8.
eeeee pro edge shape seen 24 times, reply 1,5 played 100%
eeWee
eWBWe
eBBWe
eWWBW
EN
15B9.
eeeee pro edge shape seen 24 times, reply 2,2 played 37%
eeWeB
eWBee
eeeee
eeBeB
EN
22B8:42B8.
eeeee pro edge shape seen 24 times, reply 3,4 played 100%
eeWeW
eWBWe
eBeBB
eeeeE
EN
34B9.
eeeee pro open shape seen 24 times, reply 5,2 played 70%
eeWBe
eWWWB
eeeBe
BeWeE
AN
52B9.
eeeee pro edge shape seen 24 times, reply 3,4 played 100%
eeWBB
eWBWW
eBeBB
eeBeE
EN
34B9.
eeeee pro open shape seen 24 times, reply 2,4 played 79%
eeWWe
eBWBW
WeBeB
eeeeE
AN
24B9.
eeeee pro edge shape seen 24 times, reply 2,4 played 54%
eeWWe
eWBee
eeeBW
eeWBB
EN
24B9:34B8.
eeeee pro edge shape seen 24 times, reply 2,4 played 100%
eeWWe
eWBBe
eeeeB
eeWeE
EN
24B9.
eeeee pro edge shape seen 24 times, reply 2,4 played 91%
eeWWe
eWBBW
eeeee
eeeBE
EN
24B9.
eeeee pro edge shape seen 24 times, reply 2,4 played 87%
eeWWe
eWBBW
eeBWe
eeBWE
EN
24B9.
eeeee pro edge shape seen 24 times, reply 2,4 played 91%
eeWWe
eWBWe
eeBWe
eeBBW
EN
24B9.
eeeee pro edge shape seen 24 times, reply 2,4 played 95%
eeWWe
eWBWe
eeBWe
eBeBW
EN
24B9.
eeeee pro edge shape seen 24 times, reply 3,3 played 87%
eBeee
WWeee
eBWWe
eBBWE
EN
33B9.
eeeee pro open shape seen 24 times, reply 3,2 played 45%
eBeeB
eeWee
WeeeB
eeeeE
AN
32B8.
eeeee pro open shape seen 24 times, reply 4,2 played 45%
eBeeB
eeWBW
eeeee
eWeWE
AN
42B8:44B8.
eeeee pro open shape seen 24 times, reply 2,3 played 91%
eBeeW
eeWWe
eBeBB
eeeeE
AN
23B9.
eeeee pro open shape seen 24 times, reply 2,3 played 33%
eBeeW
BeWee
eeeee
eBeeE
AN
23B8.
eeeee pro open shape seen 24 times, reply 2,3 played 79%
eBeBe
eeWee
eBeWe
eeeeW
AN
23B9.
eeeee pro corner shape seen 24 times, reply 2,5 played 79%
eWeee
eeWBB
eWBBe
eeeeE
CN
25B9.
eeeee pro corner shape seen 24 times, reply 3,2 played 95%
eWeee
eBWeW
eeBWe
eeBBW
CN
32B9.
eeeee pro corner shape seen 24 times, reply 3,2 played 87%
eWeee
eWBee
eWeBe
eeeeE
CN
32B9.
eeeee pro edge shape seen 24 times, reply 2,3 played 100%
eWeee
WeWWW
BWBBe
eBeeE
EN
23B9.
eeeee pro edge shape seen 24 times, reply 3,1 played 62%
eWeee
WBBBe
eWeee
eeWeW
EN
31B9:32B8.
eeeee pro edge shape seen 24 times, reply 1,4 played 50%
eWeee
WBWWe
eeBBe
eBeeE
EN
14B9:24B8.
eeeee pro open shape seen 24 times, reply 4,5 played 100%
eWeeW
eeWWe
BBWBB
eWBeE
AN
45B9.
eeeee pro corner shape seen 24 times, reply 2,4 played 70%
eWeeW
eBWWW
eeBBB
eeeeE
CN
24B9.
eeeee pro edge shape seen 24 times, reply 3,4 played 100%
eWeBe
eWBee
eeeWe
eeeeB
EN
34B9.
eeeee pro edge shape seen 24 times, reply 2,1 played 58%
eWeBB
WBBeW
eWWee
eeeeE
EN
21B9.
eeeee pro edge shape seen 24 times, reply 2,1 played 66%
eWBee
eWBeW
eeeee
eeWeW
EN
21B9.
eeeee pro edge shape seen 24 times, reply 2,1 played 100%
eWBee
WBWBe
eeWBe
eeWBE
EN
21B9.
eeeee pro edge shape seen 24 times, reply 3,1 played 54%
eWBee
WWWBe
eWBee
eeeWE
EN
31B9.
eeeee pro open shape seen 24 times, reply 3,4 played 95%
BWeWW
eBWBW
eeeBW
eeeBE
AN
34B9.
eeeee pro open shape seen 24 times, reply 2,3 played 50%
WeBeW
eeWee
eeeee
eeeBE
AN
23B9.
eeeee pro corner shape seen 24 times, reply 4,2 played 100%
WBWee
eBWBe
WBWBe
eWBBE
CN
42B9.
eeeeB pro open shape seen 24 times, reply 2,2 played 37%
eeeee
eeWee
eeeee
BBWeE
AN
22B8.
eeeBe pro edge shape seen 24 times, reply 3,4 played 41%
eeeee
eWeee
eBeee
eWBBB
EN
34B8.
eeeBe pro edge shape seen 24 times, reply 1,2 played 95%
eeeee
WBBee
eWeee
eeWeE
EN
12B9.
eeeWe pro edge shape seen 24 times, reply 2,5 played 41%
eeWBB
eWeee
eeWBe
eeBeE
EN
25B8.
eeBee pro edge shape seen 24 times, reply 3,3 played 70%
eeeee
eWeee
eeeBe
eeWBB
EN
33B9.
eeBee pro edge shape seen 24 times, reply 4,2 played 100%
eBWee
eWeeW
eeWeW
eeWBB
EN
42B9.
eeBee pro edge shape seen 24 times, reply 2,4 played 54%
eBWWe
eWBWe
eeBWe
eeBWE
EN
24B9:21B8.
eeBeB pro edge shape seen 24 times, reply 4,2 played 75%
eBWee
eWeWe
eeeee
eeWeE
EN
42B9.
eeBeW pro edge shape seen 24 times, reply 2,2 played 70%
eeeee
eWBee
eeeee
eeWeE
EN
22B9.
eeBBe pro edge shape seen 24 times, reply 2,5 played 58%
eeeee
eWeee
eeWee
eeBBE
EN
25B9:44B8.
eeBBW pro edge shape seen 24 times, reply 2,1 played 83%
eBWWB
eWeee
eeeee
eeWeE
EN
21B9.
eeWee pro edge shape seen 24 times, reply 2,2 played 87%
eeeee
eWBeB
eeeee
eeWeB
EN
22B9.
eeWee pro edge shape seen 24 times, reply 3,4 played 75%
eeeee
eWBeB
eeeee
eWeWE
EN
34B9.
eeWee pro edge shape seen 24 times, reply 1,5 played 100%
eeeee
WeBee
BWWee
eBWWW
EN
15B9.
eBBee pro edge shape seen 24 times, reply 5,2 played 70%
eWBWe
eWWBe
eeWBe
eWWWB
EN
52B9.
eeeee pro open shape seen 23 times, reply 1,3 played 34%
eeeee
eeWee
eeeeB
BeWBE
AN
13B8.
eeeee pro open shape seen 23 times, reply 4,2 played 34%
eeeee
eeWee
eeeBB
eeWWE
AN
42B8.
eeeee pro open shape seen 23 times, reply 5,4 played 52%
eeeee
eeWee
eeeWe
WWWBB
AN
54B9.
eeeee pro open shape seen 23 times, reply 2,5 played 47%
eeeee
eeWee
eeeWB
eeBWW
AN
25B8.
eeeee pro open shape seen 23 times, reply 4,3 played 60%
eeeee
eeWee
eeeWB
eWWBB
AN
43B9.
eeeee pro open shape seen 23 times, reply 4,3 played 73%
eeeee
eeWee
eeeWB
WWWBE
AN
43B9.
eeeee pro open shape seen 23 times, reply 2,3 played 43%
eeeee
eeWee
eeeWW
eeBBB
AN
23B8.
eeeee pro open shape seen 23 times, reply 2,4 played 65%
eeeee
eeWee
eeBee
WeeeW
AN
24B9.
eeeee pro open shape seen 23 times, reply 2,4 played 43%
eeeee
eeWee
eeBeB
eeWeB
AN
24B8.
eeeee pro open shape seen 23 times, reply 4,3 played 47%
eeeee
eeWee
eeBWe
eBeBE
AN
43B8:23B8.
eeeee pro open shape seen 23 times, reply 1,3 played 47%
eeeee
eeWee
eeBWe
BBWWW
AN
13B8.
eeeee pro open shape seen 23 times, reply 2,5 played 60%
eeeee
eeWee
eeWee
eeeeE
AN
25B9.
eeeee pro open shape seen 23 times, reply 2,3 played 47%
eeeee
eeWee
eBeBW
eeeeW
AN
23B8.
eeeee pro open shape seen 23 times, reply 2,3 played 78%
eeeee
eeWee
eBBWe
BWWeE
AN
23B9.
eeeee pro open shape seen 23 times, reply 2,3 played 78%
eeeee
eeWee
eBBWe
WWBWE
AN
23B9.
eeeee pro open shape seen 23 times, reply 2,3 played 82%
eeeee
eeWee
eBWeB
eBWBW
AN
23B9.
eeeee pro open shape seen 23 times, reply 2,3 played 91%
eeeee
eeWee
eBWeW
eBeeW
AN
23B9.
eeeee pro open shape seen 23 times, reply 4,5 played 43%
eeeee
eeWee
eBWBe
eeeeW
AN
45B8.
eeeee pro open shape seen 23 times, reply 2,3 played 34%
eeeee
eeWee
eBWBe
eeeWW
AN
23B8.
eeeee pro open shape seen 23 times, reply 4,3 played 39%
eeeee
eeWee
eBWBW
eWBeW
AN
43B8.
eeeee pro open shape seen 23 times, reply 3,5 played 73%
eeeee
eeWee
eWBWW
BBeBB
AN
35B9.
eeeee pro open shape seen 23 times, reply 1,2 played 39%
eeeee
eeWee
BeeeB
BeWeB
AN
12B8.
eeeee pro open shape seen 23 times, reply 1,2 played 43%
eeeee
eeWee
BeeeW
eeWWB
AN
12B8.
eeeee pro open shape seen 23 times, reply 2,5 played 34%
eeeee
eeWee
BeWBB
eeeWB
AN
25B8.
eeeee pro open shape seen 23 times, reply 3,4 played 52%
eeeee
eeWee
BBeeW
WeeeE
AN
34B9.
eeeee pro open shape seen 23 times, reply 4,3 played 34%
eeeee
eeWee
BBWBW
WWBBE
AN
43B8.
eeeee pro open shape seen 23 times, reply 2,4 played 52%
eeeee
eeWee
WeBWW
eBeBW
AN
24B9.
eeeee pro open shape seen 23 times, reply 3,4 played 56%
eeeee
eeWeB
eeeeB
BeeeE
AN
34B9.
eeeee pro open shape seen 23 times, reply 2,4 played 43%
eeeee
eeWeB
eeeeB
WBBBW
AN
24B8.
eeeee pro open shape seen 23 times, reply 3,4 played 69%
eeeee
eeWeB
eBeBW
eeeeE
AN
34B9.
eeeee pro open shape seen 23 times, reply 2,3 played 34%
eeeee
eeWeB
eBeWB
eeeWW
AN
23B8.
eeeee pro open shape seen 23 times, reply 2,3 played 95%
eeeee
eeWeB
eBWeB
eBWWB
AN
23B9.
eeeee pro open shape seen 23 times, reply 1,4 played 73%
eeeee
eeWeB
eBWeW
eWBWW
AN
14B9.
eeeee pro open shape seen 23 times, reply 4,4 played 100%
eeeee
eeWeB
WWBee
eBWBE
AN
44B9.
eeeee pro open shape seen 23 times, reply 4,4 played 95%
eeeee
eeWeB
WWBee
BBWeE
AN
44B9.
eeeee pro open shape seen 23 times, reply 4,4 played 34%
eeeee
eeWeW
eeeeB
WeeeE
AN
44B8.
eeeee pro open shape seen 23 times, reply 4,2 played 86%
eeeee
eeWeW
eeeWB
eWWBB
AN
42B9.
eeeee pro open shape seen 23 times, reply 2,3 played 60%
eeeee
eeWeW
eeBee
BeeeW
AN
23B9.
eeeee pro open shape seen 23 times, reply 2,3 played 52%
eeeee
eeWeW
eeBeW
eWBeW
AN
23B9:24B8.
eeeee pro open shape seen 23 times, reply 2,4 played 56%
eeeee
eeWeW
eeBBW
BBWWB
AN
24B9:43B8.
eeeee pro open shape seen 23 times, reply 2,4 played 69%
eeeee
eeWeW
eeBWe
eWBeE
AN
24B9.
eeeee pro open shape seen 23 times, reply 1,5 played 78%
eeeee
eeWeW
eeWBW
eeBeE
AN
15B9.
eeeee pro open shape seen 23 times, reply 2,3 played 47%
eeeee
eeWeW
eBeee
eeBeB
AN
23B8.
eeeee pro open shape seen 23 times, reply 1,4 played 65%
eeeee
eeWeW
eWeee
WBBBE
AN
14B9.
eeeee pro open shape seen 23 times, reply 4,2 played 39%
eeeee
eeWeW
Beeee
eeBBB
AN
42B8.
eeeee pro open shape seen 23 times, reply 5,2 played 82%
eeeee
eeWeW
BeeeW
BWWWB
AN
52B9.
eeeee pro open shape seen 23 times, reply 3,4 played 65%
eeeee
eeWeW
BeeBe
eeeeE
AN
34B9.
eeeee pro open shape seen 23 times, reply 3,4 played 52%
eeeee
eeWeW
WeeBe
eeeeE
AN
34B9.
eeeee pro open shape seen 23 times, reply 4,2 played 39%
eeeee
eeWBe
eeeee
BWWBE
AN
42B8:32B8.
eeeee pro open shape seen 23 times, reply 3,2 played 65%
eeeee
eeWBe
eeeee
WWWeE
AN
32B9.
eeeee pro open shape seen 23 times, reply 5,4 played 82%
eeeee
eeWBe
eeeWe
WeWBB
AN
54B9.
eeeee pro open shape seen 23 times, reply 2,4 played 86%
eeeee
eeWBe
eeBWe
eBWeB
AN
24B9.
eeeee pro open shape seen 23 times, reply 5,4 played 52%
eeeee
eeWBe
eeBWe
eWWeB
AN
54B9.
eeeee pro open shape seen 23 times, reply 4,2 played 78%
eeeee
eeWBe
eeWee
eWeWB
AN
42B9.
eeeee pro open shape seen 23 times, reply 4,2 played 43%
eeeee
eeWBe
eeWee
BeeWB
AN
42B8.
eeeee pro open shape seen 23 times, reply 4,4 played 60%
eeeee
eeWBe
eeWeW
eeeeB
AN
44B9.
eeeee pro open shape seen 23 times, reply 3,4 played 78%
eeeee
eeWBe
eBeWe
eeeeB
AN
34B9.
eeeee pro open shape seen 23 times, reply 3,4 played 52%
eeeee
eeWBe
eBeWB
BeeWE
AN
34B9.
eeeee pro open shape seen 23 times, reply 3,2 played 69%
eeeee
eeWBe
eBWBe
eBWBE
AN
32B9.
eeeee pro open shape seen 23 times, reply 3,2 played 52%
eeeee
eeWBe
eBWBe
eWBBW
AN
32B9.
eeeee pro open shape seen 23 times, reply 4,2 played 56%
eeeee
eeWBe
eBWBe
WWWeE
AN
42B9.
eeeee pro open shape seen 23 times, reply 4,2 played 47%
eeeee
eeWBe
eBWBW
WBeWB
AN
42B8:35B8.
eeeee pro open shape seen 23 times, reply 2,3 played 73%
eeeee
eeWBe
eBWWe
eeBWE
AN
23B9.
eeeee pro open shape seen 23 times, reply 5,4 played 39%
eeeee
eeWBe
eWeee
eeBBW
AN
54B8.
eeeee pro open shape seen 23 times, reply 4,4 played 100%
eeeee
eeWBe
eWBee
eBWBB
AN
44B9.
eeeee pro open shape seen 23 times, reply 3,5 played 82%
eeeee
eeWBe
eWBWe
BBeeE
AN
35B9.
eeeee pro open shape seen 23 times, reply 2,4 played 60%
eeeee
eeWBe
BeBWe
eBWeW
AN
24B9.
eeeee pro open shape seen 23 times, reply 4,2 played 47%
eeeee
eeWBe
BeWBW
eeWBW
AN
42B8.
eeeee pro open shape seen 23 times, reply 4,2 played 52%
eeeee
eeWBe
WeeWe
WeeeW
AN
42B9.
eeeee pro open shape seen 23 times, reply 3,4 played 43%
eeeee
eeWBe
WeeWB
eeeeB
AN
34B8:42B8.
eeeee pro open shape seen 23 times, reply 4,2 played 34%
eeeee
eeWBe
WeeWB
eeWeE
AN
42B8.
eeeee pro open shape seen 23 times, reply 4,2 played 78%
eeeee
eeWBe
WeWee
eeeBE
AN
42B9.
eeeee pro open shape seen 23 times, reply 2,3 played 91%
eeeee
eeWBe
WBWWB
eeBWB
AN
23B9.
eeeee pro open shape seen 23 times, reply 1,4 played 39%
eeeee
eeWBB
eeBWe
WeBWE
AN
14B8.
eeeee pro open shape seen 23 times, reply 2,4 played 95%
eeeee
eeWBB
eeBWW
eWWBB
AN
24B9.
eeeee pro open shape seen 23 times, reply 2,4 played 95%
eeeee
eeWBB
eeBWW
WeWBE
AN
24B9.
eeeee pro open shape seen 23 times, reply 3,2 played 60%
eeeee
eeWBB
eBBWW
eBWWE
AN
32B9.
eeeee pro open shape seen 23 times, reply 2,3 played 56%
eeeee
eeWBB
eBBWW
BWWWE
AN
23B9.
eeeee pro open shape seen 23 times, reply 3,2 played 56%
eeeee
eeWBB
WeWWW
eeeeE
AN
32B9.
eeeee pro open shape seen 23 times, reply 4,2 played 86%
eeeee
eeWBW
eeeWB
WeeWW
AN
42B9.
eeeee pro open shape seen 23 times, reply 4,2 played 95%
eeeee
eeWBW
eeBWB
BeBWW
AN
42B9.
eeeee pro open shape seen 23 times, reply 2,4 played 100%
eeeee
eeWBW
eeBWW
eBWBE
AN
24B9.
eeeee pro open shape seen 23 times, reply 2,4 played 100%
eeeee
eeWBW
eeBWW
eBWWW
AN
24B9.
eeeee pro open shape seen 23 times, reply 4,2 played 95%
eeeee
eeWBW
eeWBe
eeWBW
AN
42B9.
eeeee pro open shape seen 23 times, reply 4,2 played 82%
eeeee
eeWBW
eeWBB
BeeWW
AN
42B9.
eeeee pro open shape seen 23 times, reply 2,4 played 47%
eeeee
eeWWe
eeBBW
WWeWB
AN
24B8.
eeeee pro open shape seen 23 times, reply 2,4 played 78%
eeeee
eeWWe
eeBWe
BeeBW
AN
24B9.
eeeee pro open shape seen 23 times, reply 2,4 played 91%
eeeee
eeWWe
eeBWe
WeeBE
AN
24B9.
eeeee pro open shape seen 23 times, reply 2,4 played 52%
eeeee
eeWWe
eeWBB
eWBBE
AN
24B9:53B8.
eeeee pro open shape seen 23 times, reply 4,4 played 65%
eeeee
eeWWe
eWBee
eWBWE
AN
44B9.
eeeee pro open shape seen 23 times, reply 2,3 played 52%
eeeee
eeWWe
eWBeW
eBBeE
AN
23B9:14B8.
eeeee pro open shape seen 23 times, reply 2,3 played 47%
eeeee
eeWWe
eWBBe
eeWBE
AN
23B8.
eeeee pro open shape seen 23 times, reply 2,4 played 39%
eeeee
eeWWe
BeeBe
eeeeB
AN
24B8:34B8.
eeeee pro open shape seen 23 times, reply 2,3 played 86%
eeeee
eeWWe
WBWBB
eeBWW
AN
23B9.
eeeee pro open shape seen 23 times, reply 2,4 played 86%
eeeee
eeWWB
eeBWB
eWBBW
AN
24B9.
eeeee pro open shape seen 23 times, reply 5,2 played 43%
eeeee
eeWWB
eBWBB
eeBWW
AN
52B8:23B8.
eeeee pro open shape seen 23 times, reply 2,5 played 34%
eeeee
eeWWB
eWBBW
eeBWB
AN
25B8:23B8.
eeeee pro open shape seen 23 times, reply 2,4 played 39%
eeeee
eeWWB
BeeBW
eeeBW
AN
24B8.
eeeee pro open shape seen 23 times, reply 5,2 played 65%
eeeee
eeWWB
BeWBe
eeWBE
AN
52B9.
eeeee pro open shape seen 23 times, reply 3,4 played 56%
eeeee
eBWeB
eeeeB
eeeeW
AN
34B9.
eeeee pro open shape seen 23 times, reply 2,2 played 69%
eeeee
eBWeB
eBWee
WBWeE
AN
22B9.
eeeee pro open shape seen 23 times, reply 3,2 played 34%
eeeee
eBWeB
BeWee
BeeeE
AN
32B8:22B8.
eeeee pro open shape seen 23 times, reply 2,5 played 39%
eeeee
eBWeW
eBWee
eeWeE
AN
25B8:22B8.
eeeee pro open shape seen 23 times, reply 1,3 played 39%
eeeee
eBWeW
eWeBW
eeeeB
AN
13B8.
eeeee pro open shape seen 23 times, reply 3,2 played 43%
eeeee
eBWeW
BWeee
BWeeW
AN
32B8:22B8.
eeeee pro open shape seen 23 times, reply 3,2 played 91%
eeeee
eBWBe
eeWBe
eeeWB
AN
32B9.
eeeee pro open shape seen 23 times, reply 4,2 played 86%
eeeee
eBWBW
eeeWB
eWeWB
AN
42B9.
eeeee pro open shape seen 23 times, reply 2,4 played 34%
eeeee
eBWWe
eeeee
WeeeE
AN
24B8:22B8.
eeeee pro open shape seen 23 times, reply 3,4 played 73%
eeeee
eBWWe
eeeBB
BeeeE
AN
34B9.
eeeee pro open shape seen 23 times, reply 2,4 played 65%
eeeee
eBWWe
Beeee
eWeWE
AN
24B9.
eeeee pro open shape seen 23 times, reply 2,4 played 47%
eeeee
eBWWB
eeeee
eeeeW
AN
24B8.
eeeee pro open shape seen 23 times, reply 2,2 played 60%
eeeee
eBWWW
eeeeB
eeeeE
AN
22B9.
eeeee pro edge shape seen 23 times, reply 2,4 played 69%
eeeee
eWeee
eeeee
eeBBE
EN
24B9.
eeeee pro edge shape seen 23 times, reply 3,3 played 60%
eeeee
eWeee
eBWee
eBBWE
EN
33B9:44B8.
eeeee pro edge shape seen 23 times, reply 3,3 played 82%
eeeee
eWeee
eBWeW
eeBWE
EN
33B9.
eeeee pro edge shape seen 23 times, reply 3,3 played 47%
eeeee
eWeee
eBWWW
eBBBW
EN
33B8:22B8.
eeeee pro edge shape seen 23 times, reply 2,5 played 39%
eeeee
eWeee
eWBee
eeBeE
EN
25B8.
eeeee pro edge shape seen 23 times, reply 1,4 played 65%
eeeee
eWeBe
eBeee
eWBBB
EN
14B9.
eeeee pro edge shape seen 23 times, reply 5,4 played 86%
eeeee
eWeWe
eeWee
eWBWB
EN
54B9.
eeeee pro edge shape seen 23 times, reply 1,5 played 95%
eeeee
eWeWe
eBWeW
eWBWB
EN
15B9.
eeeee pro edge shape seen 23 times, reply 4,4 played 34%
eeeee
eWBee
eeWeB
eeeeW
EN
44B8.
eeeee pro edge shape seen 23 times, reply 3,5 played 95%
eeeee
eWBee
eBWBe
eWeWE
EN
35B9.
eeeee pro edge shape seen 23 times, reply 3,5 played 100%
eeeee
eWBee
eBWBe
eWeWB
EN
35B9.
eeeee pro edge shape seen 23 times, reply 4,5 played 69%
eeeee
eWBee
eWBee
eBWeW
EN
45B9.
eeeee pro edge shape seen 23 times, reply 3,2 played 52%
eeeee
eWBeB
eeWee
eeWeE
EN
32B9.
eeeee pro edge shape seen 23 times, reply 2,2 played 95%
eeeee
eWBeB
eWBee
eBWBE
EN
22B9.
eeeee pro edge shape seen 23 times, reply 2,2 played 95%
eeeee
eWBBe
eeWBB
eeWWB
EN
22B9.
eeeee pro edge shape seen 23 times, reply 2,4 played 43%
eeeee
eWBBe
eeWWB
eeeBW
EN
24B8:53B8.
eeeee pro edge shape seen 23 times, reply 2,2 played 100%
eeeee
eWBBB
eeWBW
eeWWW
EN
22B9.
eeeee pro edge shape seen 23 times, reply 2,2 played 95%
eeeee
eWBBB
eWWWB
eeBBW
EN
22B9.
eeeee pro edge shape seen 23 times, reply 3,2 played 100%
eeeee
eWBWW
eeWBB
eeWWB
EN
32B9.
eeeee pro open shape seen 23 times, reply 4,4 played 65%
eeeee
eWWeB
eeBeW
eeeeE
AN
44B9.
eeeee pro edge shape seen 23 times, reply 2,4 played 100%
eeeee
eWWeB
eeBBe
eBWWW
EN
24B9.
eeeee pro open shape seen 23 times, reply 4,5 played 91%
eeeee
eWWeB
eBWeW
BeBeE
AN
45B9.
eeeee pro open shape seen 23 times, reply 3,5 played 39%
eeeee
eWWeW
eeBee
eWeeB
AN
35B8.
eeeee pro open shape seen 23 times, reply 4,4 played 73%
eeeee
eWWeW
eeBeB
BeeeE
AN
44B9.
eeeee pro open shape seen 23 times, reply 4,4 played 65%
eeeee
eWWeW
eeBeW
eeeWB
AN
44B9.
eeeee pro open shape seen 23 times, reply 4,4 played 73%
eeeee
eWWeW
eBBee
eeeWE
AN
44B9.
eeeee pro edge shape seen 23 times, reply 4,2 played 56%
eeeee
eWWBe
eeBee
eeBeE
EN
42B9.
eeeee pro edge shape seen 23 times, reply 3,2 played 60%
eeeee
eWWBe
eeBee
eWeeE
EN
32B9.
eeeee pro open shape seen 23 times, reply 5,5 played 52%
eeeee
eWWWB
eeeBe
eeeeE
AN
55B9.
eeeee pro edge shape seen 23 times, reply 1,5 played 100%
eeeee
eWWWW
eBWBB
eWBeE
EN
15B9.
eeeee pro open shape seen 23 times, reply 2,3 played 73%
eeeee
BeWeW
eeBeB
eeeeB
AN
23B9.
eeeee pro open shape seen 23 times, reply 3,2 played 100%
eeeee
BeWBB
eeeWe
WeeeE
AN
32B9.
eeeee pro open shape seen 23 times, reply 4,5 played 52%
eeeee
BeWWB
eeeBW
eeeeW
AN
45B9.
eeeee pro open shape seen 23 times, reply 5,2 played 60%
eeeee
BeWWB
WWeBe
eeeeE
AN
52B9.
eeeee pro open shape seen 23 times, reply 2,3 played 52%
eeeee
BeWWW
eeBWB
eeeBB
AN
23B9:24B8.
eeeee pro open shape seen 23 times, reply 3,2 played 86%
eeeee
BBWeW
WWeee
eeeeW
AN
32B9.
eeeee pro open shape seen 23 times, reply 3,2 played 100%
eeeee
BBWBB
BWWWW
eeeeE
AN
32B9.
eeeee pro edge shape seen 23 times, reply 1,5 played 100%
eeeee
Weeee
BWWeW
eBeeE
EN
15B9.
eeeee pro edge shape seen 23 times, reply 1,5 played 100%
eeeee
Weeee
BWWWe
eBWBE
EN
15B9.
eeeee pro edge shape seen 23 times, reply 1,5 played 100%
eeeee
Weeee
BWWWW
eBeeB
EN
15B9.
eeeee pro edge shape seen 23 times, reply 1,5 played 95%
eeeee
WeeWW
BWWeB
eBBeE
EN
15B9.
eeeee pro edge shape seen 23 times, reply 1,2 played 91%
eeeee
WBBBe
eWWee
eeeeE
EN
12B9.
eeeee pro edge shape seen 23 times, reply 2,5 played 86%
eeeee
WWWWW
WBBBB
BeeeE
EN
25B9.
eeeee pro open shape seen 23 times, reply 4,4 played 39%
eeeeB
eeWee
eeeee
BeeBE
AN
44B8.
eeeee pro open shape seen 23 times, reply 4,2 played 39%
eeeeB
eeWee
eeWBB
eBBWB
AN
42B8.
eeeee pro open shape seen 23 times, reply 3,4 played 34%
eeeeB
eeWee
eBeeB
eeeWE
AN
34B8.
eeeee pro open shape seen 23 times, reply 4,3 played 52%
eeeeB
eeWee
eWBee
eWBeB
AN
43B9.
eeeee pro open shape seen 23 times, reply 4,2 played 47%
eeeeB
eeWeW
eeeee
WeeeE
AN
42B8.
eeeee pro open shape seen 23 times, reply 5,1 played 47%
eeeeB
eeWeW
eeeeW
eWWWB
AN
51B8.
eeeee pro open shape seen 23 times, reply 4,2 played 95%
eeeeB
eeWBW
eeBWe
BeeeE
AN
42B9.
eeeee pro open shape seen 23 times, reply 4,2 played 100%
eeeeB
eeWBW
BBBWB
WWWWE
AN
42B9.
eeeee pro open shape seen 23 times, reply 2,3 played 52%
eeeeB
eeWWe
eWBWB
eeBBW
AN
23B9:25B8.
eeeee pro open shape seen 23 times, reply 3,2 played 82%
eeeeB
eBWee
eBWeB
eeWeE
AN
32B9.
eeeee pro open shape seen 23 times, reply 4,4 played 100%
eeeeB
eBWee
eWBee
eeWBE
AN
44B9.
eeeee pro open shape seen 23 times, reply 3,2 played 43%
eeeeB
eBWee
WeWeW
eeeeE
AN
32B8.
eeeee pro open shape seen 23 times, reply 3,2 played 65%
eeeeB
eBWeB
eeeeB
eeeWW
AN
32B9:34B8.
eeeee pro open shape seen 23 times, reply 3,4 played 43%
eeeeB
eBWWB
eeeBW
eeeBW
AN
34B8.
eeeee pro edge shape seen 23 times, reply 2,4 played 100%
eeeeB
eWWWB
eeBBW
eeeBB
EN
24B9.
eeeee pro open shape seen 23 times, reply 3,2 played 47%
eeeeB
BeWee
eeeee
eeWeE
AN
32B8.
eeeee pro open shape seen 23 times, reply 3,2 played 95%
eeeeB
BeWeB
eeeee
eeWeW
AN
32B9.
eeeee pro open shape seen 23 times, reply 4,5 played 47%
eeeeB
WeWWB
eeeBW
eeeeE
AN
45B8.
eeeee pro open shape seen 23 times, reply 2,4 played 43%
eeeeB
WeWWW
eeeBB
eeeeW
AN
24B8.
eeeee pro open shape seen 23 times, reply 2,5 played 78%
eeeeW
eeWee
eeWBe
WeBeE
AN
25B9.
eeeee pro open shape seen 23 times, reply 5,5 played 34%
eeeeW
eeWee
Weeee
eeBeE
AN
55B8.
eeeee pro open shape seen 23 times, reply 4,4 played 69%
eeeeW
eeWeW
eeeeB
BeeeE
AN
44B9.
eeeee pro open shape seen 23 times, reply 3,4 played 65%
eeeeW
eeWeW
WeeBB
eeeeE
AN
34B9.
eeeee pro open shape seen 23 times, reply 3,4 played 47%
eeeeW
eeWBB
eBeee
eeeeE
AN
34B8:42B8.
eeeee pro open shape seen 23 times, reply 2,3 played 52%
eeeeW
eeWBW
eBWWB
eeeBB
AN
23B9.
eeeee pro open shape seen 23 times, reply 3,4 played 52%
eeeeW
eBWeB
eeeBe
eeeeE
AN
34B9.
eeeee pro open shape seen 23 times, reply 4,5 played 69%
eeeeW
eWWee
eBBWe
eeeeE
AN
45B9.
eeeee pro open shape seen 23 times, reply 1,5 played 65%
eeeeW
BBWWe
WWeee
eeeeE
AN
15B9.
eeeee pro open shape seen 23 times, reply 4,2 played 91%
eeeeW
WeWBB
eeBWW
eeeeE
AN
42B9.
eeeee pro open shape seen 23 times, reply 2,2 played 95%
eeeeW
WBWee
BWeee
BWeeE
AN
22B9.
eeeee pro open shape seen 23 times, reply 3,2 played 73%
eeeBe
eeWee
eeeWe
WeeeE
AN
32B9.
eeeee pro open shape seen 23 times, reply 4,3 played 52%
eeeBe
eeWee
Beeee
eeBBE
AN
43B9.
eeeee pro open shape seen 23 times, reply 3,2 played 34%
eeeBe
eeWee
Beeee
BWWeE
AN
32B8.
eeeee pro open shape seen 23 times, reply 4,3 played 52%
eeeBe
eeWee
BeWBe
eeWBE
AN
43B9.
eeeee pro open shape seen 23 times, reply 5,3 played 100%
eeeBe
eeWWe
eWWBe
eeBBE
AN
53B9.
eeeee pro open shape seen 23 times, reply 3,2 played 47%
eeeBe
eeWWB
eeBWB
WWWBW
AN
32B8.
eeeee pro open shape seen 23 times, reply 3,2 played 86%
eeeBe
eBWee
eeWee
eeeeB
AN
32B9.
eeeee pro open shape seen 23 times, reply 3,2 played 34%
eeeBe
eBWee
WWeBe
eeeeE
AN
32B8.
eeeee pro open shape seen 23 times, reply 3,2 played 60%
eeeBe
eBWeB
BWeWe
eeeeE
AN
32B9.
eeeee pro open shape seen 23 times, reply 2,2 played 65%
eeeBe
eBWeW
eWeWe
eeeeE
AN
22B9.
eeeee pro open shape seen 23 times, reply 3,2 played 52%
eeeBe
eBWBe
eeWBW
eeeWE
AN
32B9:22B8.
eeeee pro open shape seen 23 times, reply 3,2 played 73%
eeeBe
eBWWe
eeeee
eBeeE
AN
32B9.
eeeee pro open shape seen 23 times, reply 3,2 played 91%
eeeBe
eBWWe
eeeee
eWeWE
AN
32B9.
eeeee pro open shape seen 23 times, reply 3,2 played 95%
eeeBe
eBWWB
eeeeW
eeeeW
AN
32B9.
eeeee pro edge shape seen 23 times, reply 2,2 played 69%
eeeBe
eWBee
eeWeB
eeeeE
EN
22B9.
eeeee pro edge shape seen 23 times, reply 2,5 played 47%
eeeBe
eWBee
eBWWe
eeBWE
EN
25B8:22B8.
eeeee pro edge shape seen 23 times, reply 2,2 played 86%
eeeBe
eWBBW
eeWWB
eeeeE
EN
22B9.
eeeee pro open shape seen 23 times, reply 4,3 played 86%
eeeBe
eWWee
eWBee
WBBeE
AN
43B9.
eeeee pro edge shape seen 23 times, reply 2,5 played 52%
eeeBe
eWWBe
eBBWW
eeWeE
EN
25B9:22B8.
eeeee pro open shape seen 23 times, reply 5,3 played 91%
eeeBe
eWWWe
eeeBe
eeeeE
AN
53B9.
eeeee pro open shape seen 23 times, reply 3,2 played 78%
eeeBe
BBWee
WWWeW
eeeBE
AN
32B9.
eeeee pro edge shape seen 23 times, reply 1,2 played 91%
eeeBe
WBBee
eWBWe
eeWWE
EN
12B9.
eeeee pro edge shape seen 23 times, reply 1,2 played 78%
eeeBe
WBBeB
eWWWW
eeeeE
EN
12B9.
eeeee pro open shape seen 23 times, reply 3,2 played 65%
eeeBB
eeWWW
eeeeB
BeeeE
AN
32B9.
eeeee pro edge shape seen 23 times, reply 2,2 played 95%
eeeBB
eWeBW
eeeBW
eeWWB
EN
22B9.
eeeee pro edge shape seen 23 times, reply 2,2 played 100%
eeeBB
eWBee
eeWWe
eeeeE
EN
22B9.
eeeee pro edge shape seen 23 times, reply 2,2 played 91%
eeeBB
eWBWB
eeeWW
eWWeE
EN
22B9.
eeeee pro edge shape seen 23 times, reply 3,2 played 100%
eeeBB
eWBWW
eeWBe
eeWeE
EN
32B9.
eeeee pro edge shape seen 23 times, reply 2,4 played 95%
eeeBB
eWWBe
eeBWB
eeBWB
EN
24B9.
eeeee pro open shape seen 23 times, reply 3,2 played 95%
eeeBB
BBWWB
WWeWW
eeeeE
AN
32B9.
eeeee pro open shape seen 23 times, reply 2,3 played 100%
eeeBW
eeWWB
eWBWB
eBeBW
AN
23B9.
eeeee pro open shape seen 23 times, reply 3,4 played 91%
eeeBW
eBWWB
eeeBe
eeeWE
AN
34B9.
eeeee pro open shape seen 23 times, reply 4,5 played 73%
eeeBW
eWWBW
eeeWB
eeeeW
AN
45B9.
eeeee pro open shape seen 23 times, reply 5,4 played 82%
eeeWe
eeWeW
eeBWe
BeeBW
AN
54B9.
eeeee pro open shape seen 23 times, reply 5,2 played 52%
eeeWe
eeWBe
eeWBe
BeeeE
AN
52B9.
eeeee pro open shape seen 23 times, reply 4,4 played 65%
eeeWe
eeWBe
Beeee
eeWeE
AN
44B9.
eeeee pro open shape seen 23 times, reply 3,4 played 56%
eeeWe
eBWee
eeeeB
eeeeB
AN
34B9:24B8.
eeeee pro open shape seen 23 times, reply 2,2 played 47%
eeeWe
eBWee
BWeWe
eeeeE
AN
22B8:25B8.
eeeee pro open shape seen 23 times, reply 4,4 played 100%
eeeWe
eBWBW
eeeeB
eeeWE
AN
44B9.
eeeee pro edge shape seen 23 times, reply 3,2 played 86%
eeeWe
eWBBe
eeWWB
eeWBW
EN
32B9.
eeeee pro open shape seen 23 times, reply 3,5 played 91%
eeeWe
BeWBe
eWBWW
WBeBE
AN
35B9.
eeeee pro open shape seen 23 times, reply 5,5 played 34%
eeeWe
WWWee
BBWBe
eeBeE
AN
55B8.
eeeee pro open shape seen 23 times, reply 4,4 played 65%
eeeWB
eBWBW
eeeee
eWeeE
AN
44B9.
eeeee pro open shape seen 23 times, reply 4,4 played 82%
eeeWB
eWWBe
eeeee
eeWBB
AN
44B9.
eeeee pro open shape seen 23 times, reply 2,2 played 47%
eeBee
eeWeB
WeeWW
eeeeE
AN
22B8.
eeeee pro open shape seen 23 times, reply 2,3 played 86%
eeBee
eeWWe
WeBBe
eeeeE
AN
23B9.
eeeee pro edge shape seen 23 times, reply 3,3 played 34%
eeBee
eWeee
eeeee
eeWBE
EN
33B8:22B8.
eeeee pro edge shape seen 23 times, reply 3,3 played 56%
eeBee
eWeee
eeeWe
eeeeW
EN
33B9.
eeeee pro open shape seen 23 times, reply 4,2 played 47%
eeBee
eWWeB
eeeee
eeWeE
AN
42B8:22B8.
eeeee pro edge shape seen 23 times, reply 2,2 played 86%
eeBee
eWWBB
eeBWe
eeBWE
EN
22B9.
eeeee pro open shape seen 23 times, reply 2,2 played 78%
eeBeB
eBWee
eWWee
eeeeE
AN
22B9.
eeeee pro edge shape seen 23 times, reply 3,3 played 60%
eeBeB
eWeeW
eBWee
eeeeE
EN
33B9:44B8.
eeeee pro edge shape seen 23 times, reply 3,3 played 52%
eeBeW
eWeee
eeeee
eeBeB
EN
33B9.
eeeee pro edge shape seen 23 times, reply 3,3 played 100%
eeBeW
eWeee
eBWeW
eeeeE
EN
33B9.
eeeee pro open shape seen 23 times, reply 2,2 played 43%
eeBBe
eeWWe
eeeee
WeeeE
AN
22B8:23B8.
eeeee pro edge shape seen 23 times, reply 2,2 played 100%
eeBBB
eWeWW
eeWee
eeeeB
EN
22B9.
eeeee pro open shape seen 23 times, reply 4,4 played 100%
eeBWe
eeWBW
eeeeB
WeeeE
AN
44B9.
eeeee pro open shape seen 23 times, reply 4,1 played 95%
eeBWe
eWWBe
eWBee
eBWWE
AN
41B9.
eeeee pro edge shape seen 23 times, reply 1,5 played 100%
eeBWe
eWWWe
eBWBB
eWBWE
EN
15B9.
eeeee pro open shape seen 23 times, reply 4,3 played 95%
eeBWe
WeWee
WeeBe
eeeeE
AN
43B9.
eeeee pro edge shape seen 23 times, reply 4,2 played 65%
eeWee
eWBee
eeeBe
eeWeE
EN
42B9.
eeeee pro edge shape seen 23 times, reply 4,2 played 86%
eeWee
eWBeW
eWeBB
eeeeE
EN
42B9.
eeeee pro open shape seen 23 times, reply 2,4 played 47%
eeWeB
BBWee
WeWeB
eeeeE
AN
24B8.
eeeee pro edge shape seen 23 times, reply 3,5 played 56%
eeWeW
eWeee
eWBeB
eBeeE
EN
35B9.
eeeee pro edge shape seen 23 times, reply 4,3 played 95%
eeWBe
eWBee
eeWBe
eeeeE
EN
43B9.
eeeee pro edge shape seen 23 times, reply 4,3 played 69%
eeWBe
eWBeB
eeWBe
eeeWE
EN
43B9.
eeeee pro edge shape seen 23 times, reply 2,4 played 95%
eeWWe
eWBee
eeeBW
eeeeB
EN
24B9.
eeeee pro edge shape seen 23 times, reply 2,2 played 69%
eeWWe
eWBBe
eeWeB
eeeWB
EN
22B9.
eeeee pro edge shape seen 23 times, reply 2,4 played 95%
eeWWe
eWBWB
eeBBW
eeBWW
EN
24B9.
eeeee pro open shape seen 23 times, reply 4,4 played 73%
eeWWB
WeWBe
WeBee
WeeeE
AN
44B9.
eeeee pro open shape seen 23 times, reply 3,4 played 56%
eeWWW
eeWBB
eeeee
BeeeE
AN
34B9.
eeeee pro edge shape seen 23 times, reply 2,4 played 91%
eeWWW
eWBWB
eeBBW
eeBWE
EN
24B9.
eeeee pro open shape seen 23 times, reply 3,2 played 56%
eBeeB
eeWee
eeeee
BeWeE
AN
32B9.
eeeee pro open shape seen 23 times, reply 2,3 played 43%
eBeBe
eeWee
eBeWe
eBWeE
AN
23B8.
eeeee pro open shape seen 23 times, reply 3,2 played 73%
eBeBe
eeWee
eBeWW
eeBBW
AN
32B9.
eeeee pro open shape seen 23 times, reply 2,3 played 69%
eBeBe
eeWee
eBWeW
eeBeE
AN
23B9.
eeeee pro open shape seen 23 times, reply 3,2 played 95%
eBeBe
eeWee
eWeeW
eeeeW
AN
32B9.
eeeee pro open shape seen 23 times, reply 3,2 played 82%
eBeBe
eeWee
WeeeW
eeeeE
AN
32B9.
eeeee pro edge shape seen 23 times, reply 3,1 played 39%
eBeBe
eWeee
eeWWe
eeBWE
EN
31B8.
eeeee pro open shape seen 23 times, reply 5,4 played 100%
eBeWe
eeWBe
eeBWe
WBWBE
AN
54B9.
eeeee pro edge shape seen 23 times, reply 3,3 played 82%
eBeWe
eWeee
eeeee
eeBeB
EN
33B9.
eeeee pro edge shape seen 23 times, reply 1,3 played 91%
eBeWe
eWWee
eBBeB
eeeeE
EN
13B9.
eeeee pro open shape seen 23 times, reply 1,4 played 56%
eBeWe
BWWee
eeeee
eeeBE
AN
14B9.
eeeee pro edge shape seen 23 times, reply 3,5 played 100%
eBBeW
eWWWe
eWBBB
eeeWE
EN
35B9.
eeeee pro edge shape seen 23 times, reply 3,4 played 100%
eBWee
eWBWW
eeeBe
eeeBW
EN
34B9.
eeeee pro corner shape seen 23 times, reply 4,3 played 100%
eWeee
eBWee
eWBeW
eeBeE
CN
43B9.
eeeee pro corner shape seen 23 times, reply 5,2 played 82%
eWeee
eBWWB
eeBBW
eeBWE
CN
52B9.
eeeee pro corner shape seen 23 times, reply 1,2 played 100%
eWeee
eBWWW
eeBee
eBeBE
CN
12B9.
eeeee pro edge shape seen 23 times, reply 3,2 played 100%
eWeee
WeWBe
eWBBe
eeeeE
EN
32B9.
eeeee pro edge shape seen 23 times, reply 3,2 played 43%
eWeee
WBBee
eWBBe
eWWBE
EN
32B8:31B8.
eeeee pro edge shape seen 23 times, reply 4,4 played 91%
eWBWe
eWWBB
eeBee
eeeWE
EN
44B9.
eeeee pro corner shape seen 23 times, reply 3,2 played 39%
WBeee
eWBBe
eeWeB
eWeBE
CN
32B8:21B8.
eeeee pro corner shape seen 23 times, reply 2,1 played 73%
WBeee
eWBBB
eWBWW
eeWeE
CN
21B9.
eeeeW pro open shape seen 23 times, reply 3,4 played 82%
eeeee
eeWee
eBeBe
WWBeE
AN
34B9.
eeeeW pro edge shape seen 23 times, reply 4,3 played 82%
eeWeW
eWBeB
eeeee
eeWeE
EN
43B9.
eeeBe pro edge shape seen 23 times, reply 2,2 played 52%
eeeee
eWBee
eeeeB
eeWeE
EN
22B9.
eeeBe pro edge shape seen 23 times, reply 2,2 played 100%
eeeee
eWBBe
eBWBW
eWWWE
EN
22B9.
eeeBe pro edge shape seen 23 times, reply 2,2 played 78%
eeeBe
eWBWe
eeeWe
eeWeB
EN
22B9.
eeeBe pro edge shape seen 23 times, reply 3,3 played 100%
eeBee
eWeee
eeeWe
eeeWB
EN
33B9.
eeeBe pro edge shape seen 23 times, reply 5,3 played 100%
eeWBe
eWeWe
eeWBe
eeeBE
EN
53B9.
eeeBe pro edge shape seen 23 times, reply 5,3 played 100%
eeWBW
eWeWe
eeWBe
eeBeW
EN
53B9.
eeeBe pro edge shape seen 23 times, reply 2,1 played 65%
eBeee
eWWee
eeeee
eeBeE
EN
21B9.
eeeBW pro edge shape seen 23 times, reply 2,2 played 86%
eeBeW
eWeBe
eeeee
eeWeE
EN
22B9.
eeeWe pro edge shape seen 23 times, reply 2,2 played 69%
eeWBB
eWBee
eeeee
eeBeE
EN
22B9.
eeBee pro edge shape seen 23 times, reply 4,3 played 65%
eeeee
eWeee
eeWee
eWBBE
EN
43B9.
eeBee pro edge shape seen 23 times, reply 4,4 played 86%
eeeee
eWeee
eBWee
eWBBE
EN
44B9.
eeBee pro edge shape seen 23 times, reply 2,5 played 47%
eeeee
eWeee
eBWWe
eeBWE
EN
25B8.
eeBee pro edge shape seen 23 times, reply 2,5 played 65%
eeeee
eWWee
eBBWe
eeWBW
EN
25B9.
eeBee pro edge shape seen 23 times, reply 5,4 played 60%
eeeee
eWWWe
eWBBe
eBeeE
EN
54B9.
eeBee pro edge shape seen 23 times, reply 2,4 played 69%
eBWWe
eWBee
eeeee
eeWeE
EN
24B9.
eeBee pro edge shape seen 23 times, reply 3,2 played 100%
eWeBe
WeWWB
eWBBe
WeWBE
EN
32B9.
eeBee pro corner shape seen 23 times, reply 2,1 played 100%
WBWee
eWBBB
eeWWW
eeeeE
CN
21B9.
eeBBe pro edge shape seen 23 times, reply 2,2 played 56%
eeeee
eWBee
eeWBe
eeWBE
EN
22B9.
eeWBe pro edge shape seen 23 times, reply 3,4 played 95%
eeWBe
eWBee
eeeee
eWeWE
EN
34B9.
eBeee pro corner shape seen 23 times, reply 5,2 played 91%
WWBee
eBWBe
eWWBe
eWBBE
CN
52B9.
eBBWe pro edge shape seen 23 times, reply 1,2 played 100%
eeBWe
WBBWe
eWWBW
eWBBB
EN
12B9.
eeeee pro open shape seen 22 times, reply 4,4 played 36%
eeeee
eeWee
eeeee
BBBeW
AN
44B8.
eeeee pro open shape seen 22 times, reply 2,4 played 40%
eeeee
eeWee
eeeeB
WBBBW
AN
24B8.
eeeee pro open shape seen 22 times, reply 3,4 played 72%
eeeee
eeWee
eeeBe
eBBWB
AN
34B9.
eeeee pro open shape seen 22 times, reply 3,4 played 50%
eeeee
eeWee
eeeBe
BeeeB
AN
34B9.
eeeee pro open shape seen 22 times, reply 4,3 played 59%
eeeee
eeWee
eeeBe
BBeeE
AN
43B9.
eeeee pro open shape seen 22 times, reply 4,3 played 40%
eeeee
eeWee
eeeBe
WeWeB
AN
43B8.
eeeee pro open shape seen 22 times, reply 4,3 played 59%
eeeee
eeWee
eeeBe
WWWBW
AN
43B9.
eeeee pro open shape seen 22 times, reply 4,3 played 72%
eeeee
eeWee
eeeBW
eWeBB
AN
43B9.
eeeee pro open shape seen 22 times, reply 2,3 played 36%
eeeee
eeWee
eeeWe
eeBWW
AN
23B8.
eeeee pro open shape seen 22 times, reply 1,5 played 36%
eeeee
eeWee
eeeWW
eBBWB
AN
15B8.
eeeee pro open shape seen 22 times, reply 4,4 played 50%
eeeee
eeWee
eeBee
WeBWW
AN
44B9.
eeeee pro open shape seen 22 times, reply 2,3 played 68%
eeeee
eeWee
eeBWe
eeBBE
AN
23B9.
eeeee pro open shape seen 22 times, reply 2,4 played 86%
eeeee
eeWee
eeBWe
eWBWW
AN
24B9.
eeeee pro open shape seen 22 times, reply 2,3 played 54%
eeeee
eeWee
eeBWe
WeBWW
AN
23B9.
eeeee pro open shape seen 22 times, reply 4,3 played 72%
eeeee
eeWee
eeWBe
WWBBB
AN
43B9.
eeeee pro open shape seen 22 times, reply 5,2 played 45%
eeeee
eeWee
eeWBB
eeWeE
AN
52B8:42B8.
eeeee pro open shape seen 22 times, reply 4,3 played 72%
eeeee
eeWee
eeWBW
eeeBE
AN
43B9.
eeeee pro open shape seen 22 times, reply 4,5 played 54%
eeeee
eeWee
eBWBe
eeBeB
AN
45B9.
eeeee pro open shape seen 22 times, reply 4,5 played 95%
eeeee
eeWee
eBWBe
eWeeW
AN
45B9.
eeeee pro open shape seen 22 times, reply 2,5 played 50%
eeeee
eeWee
eWBeB
eeBWB
AN
25B9.
eeeee pro open shape seen 22 times, reply 3,5 played 45%
eeeee
eeWee
eWBeW
eeeWB
AN
35B8.
eeeee pro open shape seen 22 times, reply 2,3 played 36%
eeeee
eeWee
eWBWe
eBBWB
AN
23B8:15B8.
eeeee pro open shape seen 22 times, reply 2,3 played 50%
eeeee
eeWee
BeBWW
BeeBE
AN
23B9.
eeeee pro open shape seen 22 times, reply 2,3 played 45%
eeeee
eeWee
BeBWW
BeeBB
AN
23B8.
eeeee pro open shape seen 22 times, reply 3,5 played 68%
eeeee
eeWee
WWBWW
BBeBW
AN
35B9.
eeeee pro open shape seen 22 times, reply 4,4 played 45%
eeeee
eeWeB
eeeee
eBeeW
AN
44B8.
eeeee pro open shape seen 22 times, reply 3,4 played 45%
eeeee
eeWeB
eeeeB
eBeeE
AN
34B8.
eeeee pro open shape seen 22 times, reply 1,3 played 36%
eeeee
eeWeB
eeeeB
BeeWW
AN
13B8.
eeeee pro open shape seen 22 times, reply 5,2 played 54%
eeeee
eeWeB
eeeWB
eBBWW
AN
52B9.
eeeee pro open shape seen 22 times, reply 4,3 played 36%
eeeee
eeWeB
eeBWB
eeBBW
AN
43B8.
eeeee pro open shape seen 22 times, reply 2,3 played 72%
eeeee
eeWeB
eBeee
eeBeE
AN
23B9.
eeeee pro open shape seen 22 times, reply 2,3 played 90%
eeeee
eeWeB
eBeWW
eBWeB
AN
23B9.
eeeee pro open shape seen 22 times, reply 2,3 played 54%
eeeee
eeWeB
eBWBe
eWBeE
AN
23B9.
eeeee pro open shape seen 22 times, reply 4,3 played 36%
eeeee
eeWeB
eWeee
eeBeE
AN
43B8.
eeeee pro open shape seen 22 times, reply 4,4 played 81%
eeeee
eeWeB
eWBee
eWBWE
AN
44B9.
eeeee pro open shape seen 22 times, reply 4,4 played 54%
eeeee
eeWeB
WWBee
eeeeE
AN
44B9.
eeeee pro open shape seen 22 times, reply 4,3 played 59%
eeeee
eeWeW
eeeBe
eWeeE
AN
43B9.
eeeee pro open shape seen 22 times, reply 4,3 played 81%
eeeee
eeWeW
eeeBB
eWWWB
AN
43B9.
eeeee pro open shape seen 22 times, reply 2,3 played 40%
eeeee
eeWeW
eeBee
BeeWE
AN
23B8:44B8.
eeeee pro open shape seen 22 times, reply 2,4 played 40%
eeeee
eeWeW
eeBee
WeBWW
AN
24B8:23B8.
eeeee pro open shape seen 22 times, reply 2,3 played 36%
eeeee
eeWeW
eeBeB
BeeeE
AN
23B8.
eeeee pro open shape seen 22 times, reply 2,3 played 68%
eeeee
eeWeW
eeBWe
BeBWE
AN
23B9.
eeeee pro open shape seen 22 times, reply 2,3 played 81%
eeeee
eeWeW
eBeeW
eBWWB
AN
23B9.
eeeee pro open shape seen 22 times, reply 4,3 played 40%
eeeee
eeWeW
eWeBe
eeeeE
AN
43B8:25B8.
eeeee pro open shape seen 22 times, reply 4,3 played 72%
eeeee
eeWeW
eWeBB
eeeeE
AN
43B9.
eeeee pro open shape seen 22 times, reply 2,3 played 86%
eeeee
eeWeW
BeBeB
eeeeB
AN
23B9.
eeeee pro open shape seen 22 times, reply 4,2 played 45%
eeeee
eeWBe
eeeWe
eBBWE
AN
42B8.
eeeee pro open shape seen 22 times, reply 3,5 played 40%
eeeee
eeWBe
eeBWB
BeeWB
AN
35B8.
eeeee pro open shape seen 22 times, reply 2,4 played 36%
eeeee
eeWBe
eeBWB
WeeWB
AN
24B8.
eeeee pro open shape seen 22 times, reply 4,2 played 50%
eeeee
eeWBe
eeWeB
eBWeB
AN
42B9.
eeeee pro open shape seen 22 times, reply 3,2 played 77%
eeeee
eeWBe
eeWBe
BBBWE
AN
32B9.
eeeee pro open shape seen 22 times, reply 4,2 played 68%
eeeee
eeWBe
eeWWB
WeeeW
AN
42B9.
eeeee pro open shape seen 22 times, reply 3,2 played 50%
eeeee
eeWBe
eBWWB
WWBBE
AN
32B9.
eeeee pro open shape seen 22 times, reply 4,2 played 68%
eeeee
eeWBe
eWeee
eBBeE
AN
42B9.
eeeee pro open shape seen 22 times, reply 3,2 played 45%
eeeee
eeWBe
eWeeB
eeeWB
AN
32B8.
eeeee pro open shape seen 22 times, reply 4,2 played 59%
eeeee
eeWBe
eWeWB
BWeeE
AN
42B9:45B8.
eeeee pro open shape seen 22 times, reply 2,3 played 45%
eeeee
eeWBe
eWBWe
eeBWE
AN
23B8.
eeeee pro open shape seen 22 times, reply 3,2 played 59%
eeeee
eeWBe
Beeee
eBWWE
AN
32B9.
eeeee pro open shape seen 22 times, reply 3,4 played 50%
eeeee
eeWBe
BeeeB
eeeWB
AN
34B9.
eeeee pro open shape seen 22 times, reply 3,4 played 77%
eeeee
eeWBe
BBeee
BWWWE
AN
34B9.
eeeee pro open shape seen 22 times, reply 1,3 played 36%
eeeee
eeWBe
BWeee
eBWWE
AN
13B8.
eeeee pro open shape seen 22 times, reply 4,2 played 50%
eeeee
eeWBe
WeeWe
eWeeE
AN
42B9.
eeeee pro open shape seen 22 times, reply 4,2 played 36%
eeeee
eeWBe
WeWBe
BeeeE
AN
42B8.
eeeee pro open shape seen 22 times, reply 4,2 played 45%
eeeee
eeWBe
WeWBW
eWBWE
AN
42B8.
eeeee pro open shape seen 22 times, reply 3,2 played 63%
eeeee
eeWBB
eeeeW
eWWeW
AN
32B9.
eeeee pro open shape seen 22 times, reply 3,2 played 77%
eeeee
eeWBB
eeeWe
BeWeE
AN
32B9.
eeeee pro open shape seen 22 times, reply 3,2 played 59%
eeeee
eeWBB
eeeWB
BeeWB
AN
32B9.
eeeee pro open shape seen 22 times, reply 3,2 played 81%
eeeee
eeWBB
eeeWW
BeWeE
AN
32B9.
eeeee pro open shape seen 22 times, reply 2,4 played 50%
eeeee
eeWBB
eeBWW
eWBeE
AN
24B9.
eeeee pro open shape seen 22 times, reply 3,2 played 36%
eeeee
eeWBB
eeWWW
WeeeE
AN
32B8.
eeeee pro open shape seen 22 times, reply 3,4 played 59%
eeeee
eeWBB
eBeWe
eeWeE
AN
34B9.
eeeee pro open shape seen 22 times, reply 2,3 played 59%
eeeee
eeWBB
eBBWe
BWWWE
AN
23B9.
eeeee pro open shape seen 22 times, reply 3,2 played 50%
eeeee
eeWBB
eBWWB
eeBBW
AN
32B9.
eeeee pro open shape seen 22 times, reply 3,2 played 50%
eeeee
eeWBB
BeeWB
eeeWW
AN
32B9:34B8.
eeeee pro open shape seen 22 times, reply 3,2 played 50%
eeeee
eeWBB
BeeWW
eeeWB
AN
32B9.
eeeee pro open shape seen 22 times, reply 3,2 played 54%
eeeee
eeWBB
BeBWB
eeeWW
AN
32B9.
eeeee pro open shape seen 22 times, reply 4,2 played 81%
eeeee
eeWBW
eeBWe
BeBWE
AN
42B9.
eeeee pro open shape seen 22 times, reply 4,2 played 72%
eeeee
eeWBW
eeWWB
eeeeW
AN
42B9.
eeeee pro open shape seen 22 times, reply 5,2 played 54%
eeeee
eeWBW
eBeWB
BeeeE
AN
52B9:42B8.
eeeee pro open shape seen 22 times, reply 4,2 played 100%
eeeee
eeWBW
BeeWB
eeWeB
AN
42B9.
eeeee pro open shape seen 22 times, reply 3,4 played 50%
eeeee
eeWWe
eeeBB
eWWWB
AN
34B9:53B8.
eeeee pro open shape seen 22 times, reply 2,4 played 95%
eeeee
eeWWe
eeBWB
eBWBB
AN
24B9.
eeeee pro open shape seen 22 times, reply 3,4 played 40%
eeeee
eeWWe
eBeee
eBWeE
AN
34B8:23B8.
eeeee pro open shape seen 22 times, reply 2,5 played 86%
eeeee
eeWWe
eBWBB
WeBWW
AN
25B9.
eeeee pro open shape seen 22 times, reply 2,5 played 63%
eeeee
eeWWe
eWBeW
eeeeB
AN
25B9.
eeeee pro open shape seen 22 times, reply 1,4 played 90%
eeeee
eeWWe
eWBeW
WBeBB
AN
14B9.
eeeee pro open shape seen 22 times, reply 1,5 played 36%
eeeee
eeWWe
WeBee
eeBWE
AN
15B8.
eeeee pro open shape seen 22 times, reply 2,3 played 54%
eeeee
eeWWB
eeBBW
BeeeW
AN
23B9:24B8.
eeeee pro open shape seen 22 times, reply 2,3 played 36%
eeeee
eeWWB
eBeBW
eeeBB
AN
23B8.
eeeee pro open shape seen 22 times, reply 3,5 played 40%
eeeee
eeWWB
WeBWB
eeeBE
AN
35B8.
eeeee pro open shape seen 22 times, reply 2,4 played 45%
eeeee
eeWWW
eeBBW
BeWBB
AN
24B8:23B8.
eeeee pro open shape seen 22 times, reply 1,4 played 45%
eeeee
eeWWW
eBWBB
eWBeB
AN
14B8:15B8.
eeeee pro open shape seen 22 times, reply 1,5 played 59%
eeeee
eeWWW
eBWBB
eWBBE
AN
15B9.
eeeee pro open shape seen 22 times, reply 2,5 played 81%
eeeee
eeWWW
WWBBe
BeeeE
AN
25B9.
eeeee pro open shape seen 22 times, reply 3,2 played 77%
eeeee
eBWeB
eeeee
eWWBB
AN
32B9.
eeeee pro open shape seen 22 times, reply 3,2 played 81%
eeeee
eBWeB
eeeee
BWeeE
AN
32B9.
eeeee pro open shape seen 22 times, reply 3,2 played 50%
eeeee
eBWeB
eBWeW
eeeeE
AN
32B9.
eeeee pro open shape seen 22 times, reply 3,2 played 72%
eeeee
eBWeB
BeWeB
eeeeE
AN
32B9.
eeeee pro open shape seen 22 times, reply 2,5 played 90%
eeeee
eBWeB
BWeWe
eeeeB
AN
25B9.
eeeee pro open shape seen 22 times, reply 2,5 played 59%
eeeee
eBWeB
BWeWB
eeeeB
AN
25B9.
eeeee pro open shape seen 22 times, reply 3,4 played 36%
eeeee
eBWeW
eeeeW
eeeWB
AN
34B8.
eeeee pro open shape seen 22 times, reply 2,2 played 45%
eeeee
eBWeW
eBWee
eBeeE
AN
22B8.
eeeee pro open shape seen 22 times, reply 2,2 played 36%
eeeee
eBWeW
eWeee
eeeWE
AN
22B8.
eeeee pro open shape seen 22 times, reply 3,5 played 95%
eeeee
eBWeW
eWBWB
eeeeB
AN
35B9.
eeeee pro open shape seen 22 times, reply 3,2 played 77%
eeeee
eBWBe
eeeWB
eeeWW
AN
32B9.
eeeee pro open shape seen 22 times, reply 3,2 played 68%
eeeee
eBWBe
eeeWW
eBeeE
AN
32B9.
eeeee pro open shape seen 22 times, reply 3,2 played 100%
eeeee
eBWBe
eeWee
WeeeW
AN
32B9.
eeeee pro open shape seen 22 times, reply 3,2 played 72%
eeeee
eBWBe
eeWBe
eeWWB
AN
32B9.
eeeee pro open shape seen 22 times, reply 3,2 played 77%
eeeee
eBWBe
eeWWB
eeeeE
AN
32B9.
eeeee pro open shape seen 22 times, reply 3,2 played 100%
eeeee
eBWBB
eeWWe
eeeeW
AN
32B9.
eeeee pro open shape seen 22 times, reply 3,2 played 100%
eeeee
eBWBB
eWeWB
eeWWE
AN
32B9.
eeeee pro open shape seen 22 times, reply 3,2 played 100%
eeeee
eBWBB
eWeWB
eeWWB
AN
32B9.
eeeee pro open shape seen 22 times, reply 3,2 played 86%
eeeee
eBWBB
BeWWW
eeeeE
AN
32B9.
eeeee pro open shape seen 22 times, reply 3,2 played 100%
eeeee
eBWBB
BWeWB
eeWWW
AN
32B9.
eeeee pro open shape seen 22 times, reply 4,2 played 95%
eeeee
eBWBW
eeeWB
WeeeE
AN
42B9.
eeeee pro open shape seen 22 times, reply 2,4 played 68%
eeeee
eBWWe
eeeBe
WeBeE
AN
24B9.
eeeee pro open shape seen 22 times, reply 3,4 played 72%
eeeee
eBWWe
eeeBB
WeeeE
AN
34B9.
eeeee pro open shape seen 22 times, reply 2,4 played 40%
eeeee
eBWWe
Beeee
BWeeE
AN
24B8.
eeeee pro edge shape seen 22 times, reply 2,4 played 54%
eeeee
eWeee
eeBeB
eeeeB
EN
24B9.
eeeee pro edge shape seen 22 times, reply 2,5 played 54%
eeeee
eWeee
eBeWe
eeBWE
EN
25B9.
eeeee pro edge shape seen 22 times, reply 2,5 played 54%
eeeee
eWeee
eBWWe
eeeeE
EN
25B9:35B8.
eeeee pro edge shape seen 22 times, reply 2,5 played 45%
eeeee
eWeBe
eeeee
eeeBB
EN
25B8.
eeeee pro edge shape seen 22 times, reply 3,2 played 36%
eeeee
eWeBe
eeeee
eeWWE
EN
32B8.
eeeee pro edge shape seen 22 times, reply 3,2 played 63%
eeeee
eWeBe
eeBee
eWWWE
EN
32B9.
eeeee pro edge shape seen 22 times, reply 5,2 played 45%
eeeee
eWeBW
eeBee
eeeBE
EN
52B8.
eeeee pro edge shape seen 22 times, reply 2,5 played 72%
eeeee
eWeWe
eBWWB
eeBBW
EN
25B9.
eeeee pro edge shape seen 22 times, reply 2,2 played 54%
eeeee
eWBee
eeeee
eWBBE
EN
22B9.
eeeee pro edge shape seen 22 times, reply 3,2 played 54%
eeeee
eWBee
eeWBe
eWeBE
EN
32B9.
eeeee pro edge shape seen 22 times, reply 3,5 played 45%
eeeee
eWBee
eWBBe
eeeWE
EN
35B8.
eeeee pro edge shape seen 22 times, reply 3,2 played 68%
eeeee
eWBee
eWWBe
eWBeE
EN
32B9.
eeeee pro edge shape seen 22 times, reply 2,4 played 54%
eeeee
eWBeB
eeeee
eeeBE
EN
24B9.
eeeee pro edge shape seen 22 times, reply 2,2 played 95%
eeeee
eWBBB
eeWWW
eWeeE
EN
22B9.
eeeee pro open shape seen 22 times, reply 4,3 played 86%
eeeee
eWWeB
eeBWe
eeBeE
AN
43B9.
eeeee pro open shape seen 22 times, reply 4,3 played 45%
eeeee
eWWeB
eWBee
BBeeE
AN
43B8:44B8.
eeeee pro open shape seen 22 times, reply 3,4 played 36%
eeeee
eWWeB
BBeBe
eeeeE
AN
34B8.
eeeee pro edge shape seen 22 times, reply 1,3 played 54%
eeeee
eWWeW
eBBee
eWBBE
EN
13B9.
eeeee pro edge shape seen 22 times, reply 2,4 played 81%
eeeee
eWWWe
eeBWe
eeBeW
EN
24B9.
eeeee pro open shape seen 22 times, reply 5,4 played 77%
eeeee
eWWWB
eBWBe
eeBeE
AN
54B9.
eeeee pro edge shape seen 22 times, reply 5,5 played 36%
eeeee
eWWWB
eWBBW
eBeeE
EN
55B8.
eeeee pro open shape seen 22 times, reply 3,4 played 50%
eeeee
BeWeB
eeeeB
eeeBW
AN
34B9.
eeeee pro open shape seen 22 times, reply 2,3 played 50%
eeeee
BeWeW
eeBWe
eeeBB
AN
23B9:24B8.
eeeee pro open shape seen 22 times, reply 3,2 played 63%
eeeee
BeWBB
eeWWW
BeeeE
AN
32B9.
eeeee pro open shape seen 22 times, reply 3,2 played 81%
eeeee
BeWBB
eWeWW
eeeeE
AN
32B9.
eeeee pro open shape seen 22 times, reply 3,4 played 72%
eeeee
BWWWW
WBeBB
eBeeE
AN
34B9.
eeeee pro edge shape seen 22 times, reply 1,5 played 100%
eeeee
WeeeW
BWWWe
eBBWE
EN
15B9.
eeeee pro edge shape seen 22 times, reply 1,5 played 100%
eeeee
WeeWe
BWWee
eBBeE
EN
15B9.
eeeee pro edge shape seen 22 times, reply 1,5 played 100%
eeeee
WeeWe
BWWeW
eBBeB
EN
15B9.
eeeee pro edge shape seen 22 times, reply 1,5 played 95%
eeeee
WeeWe
BWWeW
eBBBB
EN
15B9.
eeeee pro edge shape seen 22 times, reply 2,2 played 90%
eeeee
WBeBe
eWBee
WeWWE
EN
22B9.
eeeee pro edge shape seen 22 times, reply 1,2 played 90%
eeeee
WBBBB
eWWBW
eeeWE
EN
12B9.
eeeee pro edge shape seen 22 times, reply 1,2 played 95%
eeeee
WBBBB
eWWWB
eeeeW
EN
12B9.
eeeee pro open shape seen 22 times, reply 2,4 played 36%
eeeeB
eeWee
eeeee
eBWeW
AN
24B8.
eeeee pro open shape seen 22 times, reply 2,4 played 100%
eeeeB
eeWee
eeBWe
eWBWE
AN
24B9.
eeeee pro open shape seen 22 times, reply 4,2 played 63%
eeeeB
eeWee
eeWBB
eWBWW
AN
42B9.
eeeee pro open shape seen 22 times, reply 2,3 played 59%
eeeeB
eeWee
eBWee
eeBWE
AN
23B9.
eeeee pro open shape seen 22 times, reply 2,3 played 63%
eeeeB
eeWee
eBWee
eBWBE
AN
23B9.
eeeee pro open shape seen 22 times, reply 1,4 played 40%
eeeeB
eeWee
eBWeW
eWBWE
AN
14B8:15B8.
eeeee pro open shape seen 22 times, reply 5,4 played 36%
eeeeB
eeWeB
eWeee
eeeBE
AN
54B8.
eeeee pro open shape seen 22 times, reply 3,2 played 95%
eeeeB
eeWBe
eeeWB
eWeWB
AN
32B9.
eeeee pro open shape seen 22 times, reply 3,2 played 77%
eeeeB
eeWBe
eeeWB
BeWeW
AN
32B9.
eeeee pro open shape seen 22 times, reply 1,2 played 40%
eeeeB
eeWBe
BeWWW
eeeeE
AN
12B8.
eeeee pro open shape seen 22 times, reply 4,2 played 95%
eeeeB
eeWBW
eeeWe
BeeeE
AN
42B9.
eeeee pro open shape seen 22 times, reply 2,4 played 81%
eeeeB
eeWWB
eeeBW
BeeBW
AN
24B9.
eeeee pro open shape seen 22 times, reply 3,2 played 72%
eeeeB
eBWee
eeeeB
eeeWW
AN
32B9.
eeeee pro open shape seen 22 times, reply 3,4 played 59%
eeeeB
eBWee
eeeeB
eWeWB
AN
34B9.
eeeee pro open shape seen 22 times, reply 4,3 played 36%
eeeeB
eBWee
eWBee
eWBeE
AN
43B8.
eeeee pro open shape seen 22 times, reply 3,2 played 86%
eeeeB
eBWeB
eeeee
eeWeW
AN
32B9.
eeeee pro open shape seen 22 times, reply 4,4 played 72%
eeeeB
eWWee
eWBee
eBeeE
AN
44B9.
eeeee pro open shape seen 22 times, reply 3,2 played 36%
eeeeB
BeWee
eeeee
eeeeW
AN
32B8.
eeeee pro open shape seen 22 times, reply 4,2 played 100%
eeeeB
BeWBW
eeeWB
eeeeE
AN
42B9.
eeeee pro open shape seen 22 times, reply 4,4 played 36%
eeeeB
WeWee
eeeee
eBeeE
AN
44B8.
eeeee pro open shape seen 22 times, reply 2,2 played 90%
eeeeB
WBWee
BWeee
WeeeE
AN
22B9.
eeeee pro open shape seen 22 times, reply 2,3 played 45%
eeeeW
eeWee
BeBWW
eeeBB
AN
23B8:24B8.
eeeee pro open shape seen 22 times, reply 3,4 played 50%
eeeeW
eeWeW
eBeeB
eeeeE
AN
34B9.
eeeee pro open shape seen 22 times, reply 4,2 played 68%
eeeeW
eeWBB
eBeWe
eeeeE
AN
42B9.
eeeee pro open shape seen 22 times, reply 4,2 played 100%
eeeeW
eeWBB
WeeWW
eeeeE
AN
42B9.
eeeee pro open shape seen 22 times, reply 3,4 played 68%
eeeeW
eeWWe
eBeBB
eeeeE
AN
34B9.
eeeee pro open shape seen 22 times, reply 3,4 played 72%
eeeeW
eeWWB
eBeBe
eeeeB
AN
34B9.
eeeee pro open shape seen 22 times, reply 3,5 played 86%
eeeeW
eeWWB
eBWBB
eeeWB
AN
35B9.
eeeee pro open shape seen 22 times, reply 3,4 played 59%
eeeeW
eBWeW
eWeBB
eeeeE
AN
34B9.
eeeee pro open shape seen 22 times, reply 3,4 played 54%
eeeeW
eBWWB
eeeBB
eBeeE
AN
34B9:22B8.
eeeee pro open shape seen 22 times, reply 4,5 played 90%
eeeeW
WeWeW
eeBWB
eeeeE
AN
45B9.
eeeee pro open shape seen 22 times, reply 4,4 played 50%
eeeeW
WWWee
BBBee
eeeeE
AN
44B9.
eeeee pro open shape seen 22 times, reply 4,3 played 59%
eeeBe
eeWee
eeWBe
BeWeB
AN
43B9.
eeeee pro open shape seen 22 times, reply 4,3 played 86%
eeeBe
eeWee
WeWBe
eeBeE
AN
43B9.
eeeee pro open shape seen 22 times, reply 4,3 played 54%
eeeBe
eeWeB
eeeBW
WeeeW
AN
43B9.
eeeee pro open shape seen 22 times, reply 5,5 played 50%
eeeBe
eeWWB
eWWBW
eWBBE
AN
55B9:52B8.
eeeee pro open shape seen 22 times, reply 3,2 played 54%
eeeBe
eBWee
eeeee
eeeeW
AN
32B9:34B8.
eeeee pro open shape seen 22 times, reply 3,2 played 86%
eeeBe
eBWee
eeeWe
eeBeE
AN
32B9.
eeeee pro open shape seen 22 times, reply 3,2 played 90%
eeeBe
eBWee
eeeWW
eeBBW
AN
32B9.
eeeee pro open shape seen 22 times, reply 3,2 played 95%
eeeBe
eBWee
eBWee
eWWeE
AN
32B9.
eeeee pro open shape seen 22 times, reply 4,4 played 81%
eeeBe
eBWee
eWBee
eeWeE
AN
44B9.
eeeee pro open shape seen 22 times, reply 3,2 played 81%
eeeBe
eBWee
BeeWe
eeeeE
AN
32B9.
eeeee pro open shape seen 22 times, reply 3,2 played 95%
eeeBe
eBWWe
eeeBW
eeeBW
AN
32B9.
eeeee pro open shape seen 22 times, reply 3,2 played 90%
eeeBe
eBWWe
Beeee
BeWeE
AN
32B9.
eeeee pro edge shape seen 22 times, reply 2,2 played 40%
eeeBe
eWeee
eeeBB
eeWWE
EN
22B8.
eeeee pro edge shape seen 22 times, reply 2,2 played 95%
eeeBe
eWBee
eeWeW
eeeeW
EN
22B9.
eeeee pro edge shape seen 22 times, reply 2,2 played 95%
eeeBe
eWBee
eeWWW
eeeeB
EN
22B9.
eeeee pro open shape seen 22 times, reply 4,3 played 95%
eeeBe
eWWee
eeeBe
eeWBB
AN
43B9.
eeeee pro open shape seen 22 times, reply 3,2 played 68%
eeeBe
BeWeB
eeeee
eeWeW
AN
32B9.
eeeee pro open shape seen 22 times, reply 4,3 played 81%
eeeBe
BeWeB
eeeBW
eeeeE
AN
43B9.
eeeee pro open shape seen 22 times, reply 4,3 played 90%
eeeBe
WWWeB
eBBWe
eeeeE
AN
43B9.
eeeee pro open shape seen 22 times, reply 3,2 played 86%
eeeBB
eeWWB
eeeeW
WeeeE
AN
32B9.
eeeee pro open shape seen 22 times, reply 3,2 played 59%
eeeBB
eeWWW
eeeee
BeeeB
AN
32B9.
eeeee pro open shape seen 22 times, reply 3,2 played 63%
eeeBB
eBWeW
eeWee
eWeeE
AN
32B9.
eeeee pro open shape seen 22 times, reply 3,2 played 81%
eeeBB
BeWWB
eeeeW
eeeeW
AN
32B9.
eeeee pro open shape seen 22 times, reply 3,4 played 40%
eeeBW
eeWeB
BeeeB
eeeeB
AN
34B8:43B8.
eeeee pro open shape seen 22 times, reply 5,1 played 68%
eeeBW
eeWWB
eWWBB
eeBeE
AN
51B9.
eeeee pro open shape seen 22 times, reply 3,2 played 95%
eeeBW
eBWBW
eeWWB
eeeeB
AN
32B9.
eeeee pro open shape seen 22 times, reply 3,2 played 50%
eeeBW
eWWBB
eeeWW
eeeeE
AN
32B9.
eeeee pro open shape seen 22 times, reply 4,5 played 100%
eeeBW
eWWBW
eeeWB
eeeeE
AN
45B9.
eeeee pro open shape seen 22 times, reply 5,1 played 90%
eeeBW
eWWBW
eeeWB
eeeWW
AN
51B9.
eeeee pro edge shape seen 22 times, reply 4,1 played 72%
eeeBW
eWWWB
eeBBB
eeeeE
EN
41B9.
eeeee pro open shape seen 22 times, reply 5,1 played 59%
eeeBW
WeWWB
eeeeW
eeeeW
AN
51B9.
eeeee pro open shape seen 22 times, reply 5,3 played 90%
eeeWe
eeWBe
eeeWB
WeeWB
AN
53B9.
eeeee pro open shape seen 22 times, reply 3,2 played 77%
eeeWe
eeWBe
eeBeW
BeeWE
AN
32B9.
eeeee pro open shape seen 22 times, reply 3,4 played 54%
eeeWe
eeWBe
BeeeB
eeeeE
AN
34B9.
eeeee pro open shape seen 22 times, reply 2,2 played 54%
eeeWe
eBWee
eeWeB
eeeeE
AN
22B9.
eeeee pro open shape seen 22 times, reply 1,4 played 90%
eeeWe
eBWee
eWBee
eeeeE
AN
14B9.
eeeee pro edge shape seen 22 times, reply 2,4 played 45%
eeeWe
eWeee
eeeBe
eBeeE
EN
24B8.
eeeee pro edge shape seen 22 times, reply 5,2 played 45%
eeeWe
eWeee
eeWeB
eWBBE
EN
52B8:15B8.
eeeee pro edge shape seen 22 times, reply 2,2 played 90%
eeeWe
eWBee
eBWWe
eeBWE
EN
22B9.
eeeee pro edge shape seen 22 times, reply 5,3 played 77%
eeeWe
eWBBe
eeWeW
eBBWE
EN
53B9.
eeeee pro open shape seen 22 times, reply 4,4 played 36%
eeeWe
eWWBe
eeeee
eBeeE
AN
44B8.
eeeee pro edge shape seen 22 times, reply 5,2 played 50%
eeeWe
eWWBB
eeBWe
eeBeE
EN
52B9.
eeeee pro open shape seen 22 times, reply 1,4 played 54%
eeeWe
eWWWB
eBWBB
eeBeE
AN
14B9.
eeeee pro open shape seen 22 times, reply 1,4 played 59%
eeeWe
BeWeW
eeeBW
eeBeB
AN
14B9.
eeeee pro open shape seen 22 times, reply 3,2 played 54%
eeeWe
BeWBe
eeWBe
eeeeE
AN
32B9:52B8.
eeeee pro open shape seen 22 times, reply 3,4 played 54%
eeeWe
WeWee
eBeBe
WeeeE
AN
34B9.
eeeee pro open shape seen 22 times, reply 4,4 played 95%
eeeWB
eBWBW
eeeee
BeeeE
AN
44B9.
eeeee pro edge shape seen 22 times, reply 2,4 played 100%
eeeWW
eWeWB
eeWBB
eeBeE
EN
24B9.
eeeee pro edge shape seen 22 times, reply 3,4 played 54%
eeeWW
eWWeB
eBeBe
eeeeE
EN
34B9.
eeeee pro open shape seen 22 times, reply 2,3 played 59%
eeBee
eeWWe
eeeeW
BBBeE
AN
23B9:22B8.
eeeee pro open shape seen 22 times, reply 2,3 played 68%
eeBee
eeWWe
eBeee
BeeWE
AN
23B9.
eeeee pro open shape seen 22 times, reply 2,3 played 81%
eeBee
eeWWe
BeBee
eeeeE
AN
23B9.
eeeee pro open shape seen 22 times, reply 2,3 played 86%
eeBee
eeWWe
BeBeW
eeeeE
AN
23B9.
eeeee pro open shape seen 22 times, reply 2,2 played 77%
eeBee
eBWeB
eBWee
eWWeB
AN
22B9.
eeeee pro open shape seen 22 times, reply 2,2 played 81%
eeBee
eBWeB
eWWee
eeeBE
AN
22B9.
eeeee pro open shape seen 22 times, reply 4,2 played 68%
eeBee
eBWeW
eBWee
eeeeE
AN
42B9.
eeeee pro open shape seen 22 times, reply 4,2 played 59%
eeBee
eBWBe
eeWBe
BeWWE
AN
42B9:22B8.
eeeee pro open shape seen 22 times, reply 4,2 played 40%
eeBee
eBWBB
eeWWW
eeeeE
AN
42B8:22B8.
eeeee pro edge shape seen 22 times, reply 3,3 played 36%
eeBee
eWeee
eeeWe
eeBeE
EN
33B8.
eeeee pro edge shape seen 22 times, reply 1,5 played 90%
eeBee
eWeee
eBWeW
eWBWE
EN
15B9.
eeeee pro edge shape seen 22 times, reply 2,2 played 95%
eeBee
eWeBe
eeWBe
eeWWB
EN
22B9.
eeeee pro edge shape seen 22 times, reply 3,3 played 77%
eeBee
eWeBB
eeBWW
eeeeE
EN
33B9.
eeeee pro edge shape seen 22 times, reply 2,2 played 68%
eeBee
eWBee
eeWee
eeeeE
EN
22B9.
eeeee pro edge shape seen 22 times, reply 2,5 played 77%
eeBee
eWWee
eBBWW
eeWBB
EN
25B9.
eeeee pro open shape seen 22 times, reply 4,2 played 50%
eeBee
eWWeB
eeeee
eeWeW
AN
42B9.
eeeee pro open shape seen 22 times, reply 4,2 played 59%
eeBee
eWWeB
eeeBe
eeWWB
AN
42B9.
eeeee pro edge shape seen 22 times, reply 2,2 played 86%
eeBee
eWWBe
eeBWB
eeBWW
EN
22B9.
eeeee pro edge shape seen 22 times, reply 2,2 played 95%
eeBee
eWWBe
eBBWB
eWWWE
EN
22B9.
eeeee pro edge shape seen 22 times, reply 2,2 played 77%
eeBee
eWWBB
eeBWW
eeBWE
EN
22B9.
eeeee pro edge shape seen 22 times, reply 2,2 played 86%
eeBee
eWWBB
eeBWW
eBeeE
EN
22B9.
eeeee pro open shape seen 22 times, reply 2,2 played 45%
eeBee
eWWWe
eeeeW
eeeBW
AN
22B8.
eeeee pro open shape seen 22 times, reply 1,4 played 45%
eeBee
eWWWe
eeWBe
eWBeB
AN
14B8.
eeeee pro open shape seen 22 times, reply 2,3 played 72%
eeBee
BeWeW
WWeee
WeeeE
AN
23B9.
eeeee pro open shape seen 22 times, reply 4,2 played 100%
eeBee
BBWBW
eWeWe
eeWeE
AN
42B9.
eeeee pro open shape seen 22 times, reply 4,3 played 90%
eeBeB
eWWee
eWBee
eWBeB
AN
43B9.
eeeee pro open shape seen 22 times, reply 2,2 played 45%
eeBeW
eeWWe
eeeee
BeeeE
AN
22B8.
eeeee pro open shape seen 22 times, reply 4,2 played 50%
eeBeW
eWWee
eeeee
BeeeE
AN
42B9.
eeeee pro open shape seen 22 times, reply 2,2 played 81%
eeBeW
BeWWe
eeBBW
eeeeB
AN
22B9.
eeeee pro open shape seen 22 times, reply 5,2 played 100%
eeBBe
eBWBW
BWeWW
eeWBE
AN
52B9.
eeeee pro edge shape seen 22 times, reply 2,2 played 81%
eeBBe
eWBWe
eeWeW
eeeeE
EN
22B9.
eeeee pro edge shape seen 22 times, reply 2,2 played 63%
eeBBe
eWWBW
eeBWW
eeeBW
EN
22B9.
eeeee pro open shape seen 22 times, reply 2,2 played 50%
eeBBe
eWWWe
eeeee
BeeeE
AN
22B9.
eeeee pro edge shape seen 22 times, reply 2,2 played 86%
eeBBe
eWWWB
eeeBW
eeeeW
EN
22B9.
eeeee pro open shape seen 22 times, reply 1,1 played 45%
eeBBB
eWWWW
eeeee
eeeeW
AN
11B8.
eeeee pro open shape seen 22 times, reply 5,2 played 45%
eeBWe
eWWBe
eeeee
eeeWE
AN
52B8.
eeeee pro open shape seen 22 times, reply 3,1 played 81%
eeBWe
BBWeW
Weeee
WBBeE
AN
31B9.
eeeee pro edge shape seen 22 times, reply 1,5 played 100%
eeWee
eWeee
eBWWe
eWBWW
EN
15B9.
eeeee pro edge shape seen 22 times, reply 2,4 played 100%
eeWee
eWeWW
eeWBB
eeBWW
EN
24B9.
eeeee pro edge shape seen 22 times, reply 4,3 played 100%
eeWee
eWBee
eeWBe
eeeBE
EN
43B9.
eeeee pro edge shape seen 22 times, reply 4,2 played 59%
eeWee
eWBee
eWBee
eWWBE
EN
42B9.
eeeee pro edge shape seen 22 times, reply 4,2 played 95%
eeWee
eWBee
eWBeB
eeeeE
EN
42B9.
eeeee pro open shape seen 22 times, reply 3,1 played 50%
eeWBe
eeWBe
BBBWe
eWWWE
AN
31B9.
eeeee pro open shape seen 22 times, reply 5,4 played 54%
eeWBe
eeWBe
WeeWe
eeeeE
AN
54B9.
eeeee pro edge shape seen 22 times, reply 4,3 played 100%
eeWBe
eWBeB
eeWeW
eeeeW
EN
43B9.
eeeee pro open shape seen 22 times, reply 4,4 played 50%
eeWBe
WeWBe
eeeee
eeeWE
AN
44B9:31B8.
eeeee pro open shape seen 22 times, reply 5,5 played 40%
eeWBe
WWWWB
eeWBe
eeBeE
AN
55B8.
eeeee pro edge shape seen 22 times, reply 4,4 played 72%
eeWWe
eWBBe
eeWee
eeeeB
EN
44B9.
eeeee pro edge shape seen 22 times, reply 2,4 played 86%
eeWWe
eWWBW
eeBBe
eeeBE
EN
24B9.
eeeee pro edge shape seen 22 times, reply 5,4 played 45%
eeWWB
eWBBe
eeeee
eeWeW
EN
54B8:24B8.
eeeee pro edge shape seen 22 times, reply 1,3 played 90%
eBeee
eWWWe
eBeee
eeBeE
EN
13B9.
eeeee pro open shape seen 22 times, reply 2,3 played 45%
eBeeB
eeWee
eBeee
eeeeW
AN
23B8:32B8.
eeeee pro open shape seen 22 times, reply 2,3 played 100%
eBeBe
eeWWe
WeBBW
eeeeW
AN
23B9.
eeeee pro edge shape seen 22 times, reply 3,3 played 86%
eBeBe
eWeee
eeWee
eeeWE
EN
33B9.
eeeee pro corner shape seen 22 times, reply 4,5 played 36%
eWeee
eWBBe
eeWeB
eeeeE
CN
45B8.
eeeee pro edge shape seen 22 times, reply 3,2 played 100%
eWeee
WeWBe
eWBBe
eeWeB
EN
32B9.
eeeee pro edge shape seen 22 times, reply 3,1 played 50%
eWeee
WBBBe
eWeee
eeWeE
EN
31B9:32B8.
eeeee pro edge shape seen 22 times, reply 2,3 played 100%
eWeeW
WeWWB
BWBBW
eBeeE
EN
23B9.
eeeee pro open shape seen 22 times, reply 4,4 played 95%
eWeWe
eeWBW
BeBeB
eeeeE
AN
44B9.
eeeee pro open shape seen 22 times, reply 4,4 played 100%
eWeWe
BWWBW
WBeeB
eBeBE
AN
44B9.
eeeee pro open shape seen 22 times, reply 4,4 played 68%
eWeWB
eeWBe
eWeee
eWBeE
AN
44B9.
eeeee pro corner shape seen 22 times, reply 3,4 played 100%
eWeWW
eBWBW
eeeBB
eBBeE
CN
34B9.
eeeee pro corner shape seen 22 times, reply 2,1 played 100%
eWBee
eBWBe
eWWeB
eeWeE
CN
21B9.
eeeee pro edge shape seen 22 times, reply 4,4 played 77%
eWBee
eWBeB
eeWee
eeeWB
EN
44B9.
eeeee pro edge shape seen 22 times, reply 3,1 played 45%
eWBee
WWWBB
eWBee
eeeWE
EN
31B8.
eeeee pro edge shape seen 22 times, reply 3,5 played 59%
eWWWW
WeWBB
eWBee
eBeeE
EN
35B9:45B8.
eeeee pro open shape seen 22 times, reply 2,2 played 77%
BeeBB
WBWWe
eeeee
eWeeE
AN
22B9.
eeeee pro open shape seen 22 times, reply 3,4 played 54%
BeWeW
eeWBB
eeeee
eeeeB
AN
34B9.
eeeee pro open shape seen 22 times, reply 4,3 played 40%
WeBeW
eeWee
eeeee
eeeeB
AN
43B8.
eeeee pro corner shape seen 22 times, reply 2,1 played 95%
WBWBe
eWBBB
eeWee
eeeWE
CN
21B9.
eeeeB pro open shape seen 22 times, reply 2,2 played 59%
eeeee
eBWee
eBWee
BWWeE
AN
22B9:32B8.
eeeeW pro open shape seen 22 times, reply 2,4 played 86%
eeeee
eeWee
eeBWe
WeeeE
AN
24B9.
eeeeW pro open shape seen 22 times, reply 3,4 played 95%
eeeee
eeWee
BBeBe
WWBeE
AN
34B9.
eeeeW pro open shape seen 22 times, reply 4,3 played 68%
eeeee
eeWee
WeBee
WeeeE
AN
43B9.
eeeeW pro open shape seen 22 times, reply 4,4 played 100%
eeeee
eeWee
WWBee
BBWeE
AN
44B9.
eeeBe pro edge shape seen 22 times, reply 3,3 played 40%
eeeee
eWeBe
eeeee
eeBeE
EN
33B8.
eeeBe pro edge shape seen 22 times, reply 5,3 played 36%
eeeee
eWeWe
eeeee
eeeBE
EN
53B8.
eeeBe pro edge shape seen 22 times, reply 2,2 played 72%
eeeee
eWBeB
eeeee
eeWeW
EN
22B9.
eeeBe pro edge shape seen 22 times, reply 2,2 played 100%
eeeee
eWBBe
eeWee
eeWBB
EN
22B9.
eeeBe pro edge shape seen 22 times, reply 3,4 played 95%
eeWee
eWBWW
eBeBe
eeBeE
EN
34B9.
eeBee pro edge shape seen 22 times, reply 3,3 played 36%
eeeee
eWeBe
eeeee
eeWeW
EN
33B8.
eeBee pro edge shape seen 22 times, reply 2,1 played 59%
eWBee
eWeee
eeeee
eeWeE
EN
21B9.
eeBee pro edge shape seen 22 times, reply 3,3 played 100%
eWBee
eWeee
eBeWe
eeWeE
EN
33B9.
eeBBW pro edge shape seen 22 times, reply 2,5 played 63%
eeBWW
eWBWe
eBWWe
eeBBW
EN
25B9.
eeBBW pro edge shape seen 22 times, reply 2,1 played 95%
eBWWW
eWeee
eeeee
eeWeE
EN
21B9.
eeWee pro edge shape seen 22 times, reply 3,3 played 86%
eeeee
eWeWe
eeBWe
eBeBW
EN
33B9.
eeWee pro edge shape seen 22 times, reply 3,2 played 72%
eeeee
eWBee
eWeee
eWBBE
EN
32B9.
eeWee pro edge shape seen 22 times, reply 4,4 played 36%
eeeee
eWBeB
eeeee
eBeWE
EN
44B8.
eeWee pro edge shape seen 22 times, reply 4,3 played 86%
eeeWe
eWBee
eeWBe
eeWBE
EN
43B9.
eeWeB pro edge shape seen 22 times, reply 2,4 played 72%
eeeee
eWBeB
eeeee
eeWeW
EN
24B9.
eeWeB pro edge shape seen 22 times, reply 2,4 played 63%
eeWee
eWBBe
eeWBe
eeWBE
EN
24B9.
eeeee pro open shape seen 21 times, reply 3,4 played 38%
eeeee
eeWee
eeeeB
eWeBW
AN
34B8.
eeeee pro open shape seen 21 times, reply 3,4 played 47%
eeeee
eeWee
eeeeB
BBBeB
AN
34B8.
eeeee pro open shape seen 21 times, reply 2,4 played 66%
eeeee
eeWee
eeeeW
WeBBE
AN
24B9.
eeeee pro open shape seen 21 times, reply 4,3 played 47%
eeeee
eeWee
eeeBe
WeWBW
AN
43B8.
eeeee pro open shape seen 21 times, reply 3,4 played 80%
eeeee
eeWee
eeeBB
eeBWB
AN
34B9.
eeeee pro open shape seen 21 times, reply 2,3 played 61%
eeeee
eeWee
eeBeW
eeBeE
AN
23B9.
eeeee pro open shape seen 21 times, reply 2,3 played 66%
eeeee
eeWee
eeBeW
eeBBW
AN
23B9.
eeeee pro open shape seen 21 times, reply 2,4 played 76%
eeeee
eeWee
eeBeW
eWBWE
AN
24B9.
eeeee pro open shape seen 21 times, reply 2,4 played 52%
eeeee
eeWee
eeBWe
WWBeW
AN
24B9.
eeeee pro open shape seen 21 times, reply 2,4 played 85%
eeeee
eeWee
eeBWW
WWWBW
AN
24B9.
eeeee pro open shape seen 21 times, reply 4,2 played 42%
eeeee
eeWee
eeWBB
eeWBE
AN
42B8.
eeeee pro open shape seen 21 times, reply 2,3 played 47%
eeeee
eeWee
eBeeW
BeWWB
AN
23B8.
eeeee pro open shape seen 21 times, reply 2,3 played 38%
eeeee
eeWee
eBeWe
eBeWB
AN
23B8:12B8.
eeeee pro open shape seen 21 times, reply 2,3 played 80%
eeeee
eeWee
eBBWW
eWWBB
AN
23B9.
eeeee pro open shape seen 21 times, reply 1,5 played 38%
eeeee
eeWee
eBWeB
eWBeB
AN
15B8.
eeeee pro open shape seen 21 times, reply 3,5 played 71%
eeeee
eeWee
eBWBe
eeeBE
AN
35B9.
eeeee pro open shape seen 21 times, reply 2,5 played 76%
eeeee
eeWee
eBWBB
eeeWW
AN
25B9.
eeeee pro open shape seen 21 times, reply 4,5 played 57%
eeeee
eeWee
eBWBB
eWBeW
AN
45B9.
eeeee pro open shape seen 21 times, reply 4,3 played 100%
eeeee
eeWee
eBWBW
BWWBW
AN
43B9.
eeeee pro open shape seen 21 times, reply 5,4 played 85%
eeeee
eeWee
eWeWe
eeWBW
AN
54B9.
eeeee pro open shape seen 21 times, reply 5,3 played 71%
eeeee
eeWee
eWeWB
eWWBB
AN
53B9.
eeeee pro open shape seen 21 times, reply 4,4 played 61%
eeeee
eeWee
eWBeB
eeWeE
AN
44B9.
eeeee pro open shape seen 21 times, reply 4,2 played 42%
eeeee
eeWee
eWBBB
eeWWW
AN
42B8.
eeeee pro open shape seen 21 times, reply 4,2 played 42%
eeeee
eeWee
eWBBB
eWWWW
AN
42B8.
eeeee pro open shape seen 21 times, reply 4,3 played 100%
eeeee
eeWee
eWBWB
eWBBW
AN
43B9.
eeeee pro open shape seen 21 times, reply 2,3 played 95%
eeeee
eeWee
eWBWW
WBBBB
AN
23B9.
eeeee pro open shape seen 21 times, reply 2,3 played 61%
eeeee
eeWee
eWBWW
WBBBW
AN
23B9.
eeeee pro open shape seen 21 times, reply 2,3 played 90%
eeeee
eeWee
BeBeW
eBWeW
AN
23B9.
eeeee pro open shape seen 21 times, reply 4,3 played 61%
eeeee
eeWee
BBWBW
WWBBB
AN
43B9.
eeeee pro open shape seen 21 times, reply 4,3 played 42%
eeeee
eeWee
WeBeW
eeeeB
AN
43B8.
eeeee pro open shape seen 21 times, reply 5,1 played 38%
eeeee
eeWeB
eeeee
eBWeB
AN
51B8.
eeeee pro open shape seen 21 times, reply 4,3 played 61%
eeeee
eeWeB
eeeee
eWeBB
AN
43B9.
eeeee pro open shape seen 21 times, reply 3,4 played 71%
eeeee
eeWeB
eeeBe
eBBWE
AN
34B9.
eeeee pro open shape seen 21 times, reply 3,4 played 52%
eeeee
eeWeB
eeeBe
eBBWW
AN
34B9.
eeeee pro open shape seen 21 times, reply 2,3 played 38%
eeeee
eeWeB
eWBee
eeBeW
AN
23B8.
eeeee pro open shape seen 21 times, reply 2,3 played 61%
eeeee
eeWeB
eWBee
eBeeB
AN
23B9.
eeeee pro open shape seen 21 times, reply 4,4 played 47%
eeeee
eeWeB
eWBee
WBeeE
AN
44B8:23B8.
eeeee pro open shape seen 21 times, reply 3,4 played 47%
eeeee
eeWeB
BeeeB
eeeWE
AN
34B8.
eeeee pro open shape seen 21 times, reply 3,5 played 47%
eeeee
eeWeW
eeeee
WeeeB
AN
35B8.
eeeee pro open shape seen 21 times, reply 3,4 played 61%
eeeee
eeWeW
eeeeW
BeeBB
AN
34B9.
eeeee pro open shape seen 21 times, reply 4,3 played 66%
eeeee
eeWeW
eeeBe
eWeeB
AN
43B9.
eeeee pro open shape seen 21 times, reply 2,3 played 76%
eeeee
eeWeW
eeBee
eeBeE
AN
23B9.
eeeee pro open shape seen 21 times, reply 2,4 played 52%
eeeee
eeWeW
eeBeW
WeeeW
AN
24B9:23B8.
eeeee pro open shape seen 21 times, reply 2,4 played 66%
eeeee
eeWeW
eeBWe
eWeBW
AN
24B9.
eeeee pro open shape seen 21 times, reply 2,4 played 76%
eeeee
eeWeW
eeBWe
BeeBE
AN
24B9.
eeeee pro open shape seen 21 times, reply 2,3 played 71%
eeeee
eeWeW
eBeee
eeBWE
AN
23B9.
eeeee pro open shape seen 21 times, reply 3,4 played 38%
eeeee
eeWeW
eBeeB
eeBeB
AN
34B8.
eeeee pro open shape seen 21 times, reply 2,5 played 90%
eeeee
eeWeW
eBWBe
WeBWW
AN
25B9.
eeeee pro open shape seen 21 times, reply 2,3 played 66%
eeeee
eeWeW
eBWBW
WBWWB
AN
23B9.
eeeee pro open shape seen 21 times, reply 2,3 played 66%
eeeee
eeWeW
eWBee
BeBeW
AN
23B9.
eeeee pro open shape seen 21 times, reply 2,5 played 38%
eeeee
eeWeW
eWBeB
eeeeB
AN
25B8.
eeeee pro open shape seen 21 times, reply 2,3 played 57%
eeeee
eeWeW
BeBee
eBWWE
AN
23B9.
eeeee pro open shape seen 21 times, reply 4,4 played 76%
eeeee
eeWeW
WWBee
eBeeW
AN
44B9.
eeeee pro open shape seen 21 times, reply 3,4 played 38%
eeeee
eeWBe
eeeee
BeeeW
AN
34B8.
eeeee pro open shape seen 21 times, reply 3,2 played 71%
eeeee
eeWBe
eeeee
BBWeE
AN
32B9.
eeeee pro open shape seen 21 times, reply 3,2 played 66%
eeeee
eeWBe
eeeee
WWWWE
AN
32B9.
eeeee pro open shape seen 21 times, reply 3,2 played 76%
eeeee
eeWBe
eeeeB
BeWWB
AN
32B9.
eeeee pro open shape seen 21 times, reply 3,2 played 76%
eeeee
eeWBe
eeeeB
WeeWE
AN
32B9.
eeeee pro open shape seen 21 times, reply 4,2 played 61%
eeeee
eeWBe
eeeWe
WeeWB
AN
42B9.
eeeee pro open shape seen 21 times, reply 2,4 played 90%
eeeee
eeWBe
eeBWe
eBWWB
AN
24B9.
eeeee pro open shape seen 21 times, reply 2,4 played 61%
eeeee
eeWBe
eeBWe
eWWBE
AN
24B9:54B8.
eeeee pro open shape seen 21 times, reply 2,3 played 71%
eeeee
eeWBe
eeBWB
BBeWE
AN
23B9.
eeeee pro open shape seen 21 times, reply 2,4 played 38%
eeeee
eeWBe
eeBWB
WeeWE
AN
24B8.
eeeee pro open shape seen 21 times, reply 2,4 played 80%
eeeee
eeWBe
eeBWW
eBWeW
AN
24B9.
eeeee pro open shape seen 21 times, reply 2,4 played 95%
eeeee
eeWBe
eeBWW
BeWBW
AN
24B9.
eeeee pro open shape seen 21 times, reply 3,2 played 38%
eeeee
eeWBe
eeWeW
BeeeE
AN
32B8.
eeeee pro open shape seen 21 times, reply 3,2 played 52%
eeeee
eeWBe
eeWBe
BWeeE
AN
32B9.
eeeee pro open shape seen 21 times, reply 4,2 played 85%
eeeee
eeWBe
eeWBB
eeWWW
AN
42B9.
eeeee pro open shape seen 21 times, reply 4,2 played 90%
eeeee
eeWBe
eeWWB
eWeBE
AN
42B9.
eeeee pro open shape seen 21 times, reply 3,4 played 76%
eeeee
eeWBe
eBeee
BWWeW
AN
34B9.
eeeee pro open shape seen 21 times, reply 3,4 played 61%
eeeee
eeWBe
eBeee
WeeWE
AN
34B9.
eeeee pro open shape seen 21 times, reply 3,2 played 47%
eeeee
eeWBe
eBeee
WWWWW
AN
32B8.
eeeee pro open shape seen 21 times, reply 4,2 played 52%
eeeee
eeWBe
eBeWB
WBeWW
AN
42B9.
eeeee pro open shape seen 21 times, reply 2,3 played 38%
eeeee
eeWBe
eBBWe
eWBWE
AN
23B8.
eeeee pro open shape seen 21 times, reply 3,2 played 38%
eeeee
eeWBe
eBWee
eWBBB
AN
32B8.
eeeee pro open shape seen 21 times, reply 4,2 played 61%
eeeee
eeWBe
eBWBe
eeWBW
AN
42B9.
eeeee pro open shape seen 21 times, reply 2,5 played 42%
eeeee
eeWBe
eBWBe
WeBWW
AN
25B8.
eeeee pro open shape seen 21 times, reply 4,2 played 57%
eeeee
eeWBe
eWeee
eWeBE
AN
42B9.
eeeee pro open shape seen 21 times, reply 4,4 played 42%
eeeee
eeWBe
eWBeB
BeWBE
AN
44B8.
eeeee pro open shape seen 21 times, reply 3,2 played 66%
eeeee
eeWBe
Beeee
eeWWW
AN
32B9.
eeeee pro open shape seen 21 times, reply 4,2 played 38%
eeeee
eeWBe
BeWee
BeWBB
AN
42B8.
eeeee pro open shape seen 21 times, reply 3,2 played 57%
eeeee
eeWBe
BeWBe
BWeeE
AN
32B9.
eeeee pro open shape seen 21 times, reply 4,2 played 52%
eeeee
eeWBe
BeWBW
eBWWB
AN
42B9.
eeeee pro open shape seen 21 times, reply 4,2 played 57%
eeeee
eeWBe
BeWBW
BeWWB
AN
42B9.
eeeee pro open shape seen 21 times, reply 3,4 played 90%
eeeee
eeWBe
BBeWB
eWWeE
AN
34B9.
eeeee pro open shape seen 21 times, reply 3,2 played 80%
eeeee
eeWBe
BBWee
eWBBE
AN
32B9.
eeeee pro open shape seen 21 times, reply 4,2 played 66%
eeeee
eeWBe
WeeWB
eeWeW
AN
42B9.
eeeee pro open shape seen 21 times, reply 5,4 played 57%
eeeee
eeWBe
WeBWe
WeeeE
AN
54B9.
eeeee pro open shape seen 21 times, reply 4,2 played 80%
eeeee
eeWBe
WeWee
eWBBE
AN
42B9.
eeeee pro open shape seen 21 times, reply 4,2 played 57%
eeeee
eeWBe
WeWBe
BeWeE
AN
42B9.
eeeee pro open shape seen 21 times, reply 4,2 played 85%
eeeee
eeWBe
WeWBW
eeBWW
AN
42B9.
eeeee pro open shape seen 21 times, reply 4,2 played 71%
eeeee
eeWBe
WeWWB
eWBBE
AN
42B9.
eeeee pro open shape seen 21 times, reply 2,3 played 95%
eeeee
eeWBe
WBBWB
BWWWE
AN
23B9.
eeeee pro open shape seen 21 times, reply 3,2 played 57%
eeeee
eeWBB
eeeWW
BeeWB
AN
32B9.
eeeee pro open shape seen 21 times, reply 3,2 played 90%
eeeee
eeWBB
eeeWW
WWWWB
AN
32B9.
eeeee pro open shape seen 21 times, reply 3,2 played 52%
eeeee
eeWBB
eeBWW
eWeeE
AN
32B9.
eeeee pro open shape seen 21 times, reply 4,1 played 57%
eeeee
eeWBB
eeWBe
eeeWB
AN
41B9:32B8.
eeeee pro open shape seen 21 times, reply 3,2 played 47%
eeeee
eeWBB
eeWWB
eeWBB
AN
32B8.
eeeee pro open shape seen 21 times, reply 4,1 played 38%
eeeee
eeWBB
eeWWW
eBeeB
AN
41B8.
eeeee pro open shape seen 21 times, reply 3,4 played 80%
eeeee
eeWBB
eBeeW
eeWeE
AN
34B9.
eeeee pro open shape seen 21 times, reply 3,4 played 90%
eeeee
eeWBB
eBeWW
eWeeE
AN
34B9.
eeeee pro open shape seen 21 times, reply 4,4 played 42%
eeeee
eeWBB
eBWeW
eeeeE
AN
44B8.
eeeee pro open shape seen 21 times, reply 2,4 played 100%
eeeee
eeWBB
BeBWe
eBWeE
AN
24B9.
eeeee pro open shape seen 21 times, reply 3,5 played 38%
eeeee
eeWBB
BeBWW
BeeeE
AN
35B8:32B8.
eeeee pro open shape seen 21 times, reply 4,2 played 76%
eeeee
eeWBW
eeBWe
WeeeE
AN
42B9.
eeeee pro open shape seen 21 times, reply 4,2 played 80%
eeeee
eeWBW
eeWWB
eeeeE
AN
42B9.
eeeee pro open shape seen 21 times, reply 4,2 played 90%
eeeee
eeWBW
eeWWB
eeeBE
AN
42B9.
eeeee pro open shape seen 21 times, reply 4,2 played 76%
eeeee
eeWBW
eBWBB
eeWWB
AN
42B9.
eeeee pro open shape seen 21 times, reply 4,2 played 42%
eeeee
eeWBW
eBWWB
eeBeB
AN
42B8.
eeeee pro open shape seen 21 times, reply 4,4 played 80%
eeeee
eeWBW
eWBeB
eeWeB
AN
44B9.
eeeee pro open shape seen 21 times, reply 4,2 played 95%
eeeee
eeWBW
WeBWe
eeeeB
AN
42B9.
eeeee pro open shape seen 21 times, reply 2,4 played 90%
eeeee
eeWWe
eeBee
WWeBE
AN
24B9.
eeeee pro open shape seen 21 times, reply 1,4 played 52%
eeeee
eeWWe
eeBBW
eBBWB
AN
14B9.
eeeee pro open shape seen 21 times, reply 2,4 played 95%
eeeee
eeWWe
eeBBW
eWeBW
AN
24B9.
eeeee pro open shape seen 21 times, reply 2,4 played 42%
eeeee
eeWWe
eeBWe
eWBWE
AN
24B8:23B8.
eeeee pro open shape seen 21 times, reply 3,4 played 61%
eeeee
eeWWe
eBeBW
eeeeE
AN
34B9:23B8.
eeeee pro open shape seen 21 times, reply 2,3 played 42%
eeeee
eeWWe
eBeBW
eeBeB
AN
23B8.
eeeee pro open shape seen 21 times, reply 2,3 played 80%
eeeee
eeWWe
eBWBB
eBBWB
AN
23B9.
eeeee pro open shape seen 21 times, reply 2,5 played 76%
eeeee
eeWWe
eWeWB
BeWBB
AN
25B9.
eeeee pro open shape seen 21 times, reply 5,3 played 38%
eeeee
eeWWe
WeBBB
eeeeE
AN
53B8.
eeeee pro open shape seen 21 times, reply 2,5 played 66%
eeeee
eeWWe
WeWBB
eeBeE
AN
25B9.
eeeee pro open shape seen 21 times, reply 4,4 played 80%
eeeee
eeWWe
WWBee
BBBWE
AN
44B9.
eeeee pro open shape seen 21 times, reply 5,2 played 47%
eeeee
eeWWB
eWeBe
BWeeE
AN
52B8.
eeeee pro open shape seen 21 times, reply 2,4 played 61%
eeeee
eeWWW
eeBeB
BeeeB
AN
24B9.
eeeee pro open shape seen 21 times, reply 3,4 played 90%
eeeee
eeWWW
eBeBB
eeeWE
AN
34B9.
eeeee pro open shape seen 21 times, reply 2,4 played 66%
eeeee
eeWWW
WeBeB
eeeeB
AN
24B9.
eeeee pro open shape seen 21 times, reply 3,2 played 76%
eeeee
eBWeB
eeeee
BBWeW
AN
32B9.
eeeee pro open shape seen 21 times, reply 3,2 played 61%
eeeee
eBWeB
eeeBW
eeWWW
AN
32B9.
eeeee pro open shape seen 21 times, reply 2,2 played 61%
eeeee
eBWeB
eeeWW
eeBBW
AN
22B9.
eeeee pro open shape seen 21 times, reply 2,2 played 47%
eeeee
eBWeB
eeWee
BeeWE
AN
22B8.
eeeee pro open shape seen 21 times, reply 2,2 played 42%
eeeee
eBWeB
eWeee
WeeeE
AN
22B8.
eeeee pro open shape seen 21 times, reply 4,4 played 95%
eeeee
eBWeB
eWBee
eeWBB
AN
44B9.
eeeee pro open shape seen 21 times, reply 4,4 played 100%
eeeee
eBWeB
eWBee
eWWBE
AN
44B9.
eeeee pro open shape seen 21 times, reply 3,2 played 57%
eeeee
eBWeB
eWBeB
eeWBB
AN
32B9:25B8.
eeeee pro open shape seen 21 times, reply 3,4 played 57%
eeeee
eBWeB
BWeeB
WeeeE
AN
34B9.
eeeee pro open shape seen 21 times, reply 3,5 played 38%
eeeee
eBWeB
WBWeB
BWeeB
AN
35B8.
eeeee pro open shape seen 21 times, reply 4,3 played 57%
eeeee
eBWeW
eWBee
eWBeE
AN
43B9.
eeeee pro open shape seen 21 times, reply 2,2 played 42%
eeeee
eBWeW
BWeeW
BWeeE
AN
22B8.
eeeee pro open shape seen 21 times, reply 3,2 played 61%
eeeee
eBWBe
eeeee
eWeWE
AN
32B9.
eeeee pro open shape seen 21 times, reply 3,4 played 47%
eeeee
eBWBe
eeeWe
BeeeE
AN
34B8.
eeeee pro open shape seen 21 times, reply 3,2 played 66%
eeeee
eBWBe
eeWBe
WWeeE
AN
32B9.
eeeee pro open shape seen 21 times, reply 3,2 played 80%
eeeee
eBWBe
eeWWe
eeeeE
AN
32B9.
eeeee pro open shape seen 21 times, reply 3,2 played 95%
eeeee
eBWBB
eeWeW
eWeeE
AN
32B9.
eeeee pro open shape seen 21 times, reply 3,2 played 100%
eeeee
eBWBB
eeWBW
eeWWE
AN
32B9.
eeeee pro open shape seen 21 times, reply 3,2 played 95%
eeeee
eBWBB
eeWWW
eWeeE
AN
32B9.
eeeee pro open shape seen 21 times, reply 3,2 played 100%
eeeee
eBWBB
eWeee
eeWBB
AN
32B9.
eeeee pro open shape seen 21 times, reply 2,4 played 71%
eeeee
eBWWe
eeeee
eWeeW
AN
24B9.
eeeee pro open shape seen 21 times, reply 2,2 played 57%
eeeee
eBWWe
eeeee
BeWeB
AN
22B9.
eeeee pro open shape seen 21 times, reply 2,2 played 52%
eeeee
eBWWe
eWeee
eeeWE
AN
22B9.
eeeee pro open shape seen 21 times, reply 1,4 played 90%
eeeee
eBWWe
eWeWe
eBWWE
AN
14B9.
eeeee pro open shape seen 21 times, reply 1,3 played 52%
eeeee
eBWWe
eWBee
eWBeE
AN
13B9.
eeeee pro open shape seen 21 times, reply 2,2 played 76%
eeeee
eBWWe
eWBBe
WWWBE
AN
22B9.
eeeee pro open shape seen 21 times, reply 3,4 played 57%
eeeee
eBWWe
WeeBe
eeeeE
AN
34B9:24B8.
eeeee pro open shape seen 21 times, reply 3,4 played 90%
eeeee
eBWWB
eeeBe
eeeeB
AN
34B9.
eeeee pro open shape seen 21 times, reply 3,5 played 52%
eeeee
eBWWB
eeWBB
eeeWB
AN
35B9.
eeeee pro open shape seen 21 times, reply 3,4 played 95%
eeeee
eBWWW
eeeBB
eWeeE
AN
34B9.
eeeee pro edge shape seen 21 times, reply 2,5 played 85%
eeeee
eWeee
eBWWe
eeBBB
EN
25B9.
eeeee pro edge shape seen 21 times, reply 1,5 played 90%
eeeee
eWeee
eBWWW
eWBBE
EN
15B9.
eeeee pro edge shape seen 21 times, reply 3,3 played 52%
eeeee
eWeee
eWBee
WBBeE
EN
33B9:32B8.
eeeee pro edge shape seen 21 times, reply 4,5 played 61%
eeeee
eWeee
BWeWe
eBWeE
EN
45B9.
eeeee pro edge shape seen 21 times, reply 4,4 played 90%
eeeee
eWeeW
eBWee
eWBWE
EN
44B9.
eeeee pro edge shape seen 21 times, reply 4,4 played 100%
eeeee
eWeeW
eBWeB
eeeeE
EN
44B9.
eeeee pro edge shape seen 21 times, reply 2,2 played 61%
eeeee
eWeBe
eeeeB
eeWWB
EN
22B9.
eeeee pro edge shape seen 21 times, reply 3,2 played 100%
eeeee
eWeWe
eBWee
eBWBW
EN
32B9.
eeeee pro edge shape seen 21 times, reply 2,2 played 80%
eeeee
eWBee
eWeBe
eeeeW
EN
22B9.
eeeee pro edge shape seen 21 times, reply 3,1 played 61%
eeeee
eWBee
eWBeB
eeWWB
EN
31B9.
eeeee pro edge shape seen 21 times, reply 3,2 played 42%
eeeee
eWBee
eWWBe
eeBeE
EN
32B8.
eeeee pro edge shape seen 21 times, reply 5,4 played 57%
eeeee
eWBee
eWWBe
eeBWE
EN
54B9.
eeeee pro edge shape seen 21 times, reply 3,1 played 76%
eeeee
eWBBe
eWWee
eeeeW
EN
31B9.
eeeee pro edge shape seen 21 times, reply 2,4 played 90%
eeeee
eWWee
eeBBe
eBWeE
EN
24B9.
eeeee pro open shape seen 21 times, reply 4,3 played 76%
eeeee
eWWeB
eeBee
eeeeB
AN
43B9.
eeeee pro open shape seen 21 times, reply 3,4 played 66%
eeeee
eWWeB
eBeee
eeeeB
AN
34B9.
eeeee pro open shape seen 21 times, reply 4,3 played 71%
eeeee
eWWeB
eWBee
eeBeW
AN
43B9.
eeeee pro open shape seen 21 times, reply 4,3 played 76%
eeeee
eWWeB
eWBeB
eWBeW
AN
43B9.
eeeee pro open shape seen 21 times, reply 4,3 played 76%
eeeee
eWWeB
WBBee
WeeeE
AN
43B9.
eeeee pro edge shape seen 21 times, reply 5,4 played 52%
eeeee
eWWeW
eBBWe
eeWBB
EN
54B9.
eeeee pro open shape seen 21 times, reply 4,4 played 66%
eeeee
eWWeW
BeBee
BeeeE
AN
44B9.
eeeee pro edge shape seen 21 times, reply 2,5 played 71%
eeeee
eWWBB
eBBWW
eeWeE
EN
25B9.
eeeee pro open shape seen 21 times, reply 5,4 played 61%
eeeee
eWWBB
WeeWe
eeeeE
AN
54B9.
eeeee pro open shape seen 21 times, reply 4,2 played 100%
eeeee
eWWBW
eeBWB
eeBWW
AN
42B9.
eeeee pro open shape seen 21 times, reply 1,5 played 38%
eeeee
eWWWW
eeBeB
eeBeE
AN
15B8.
eeeee pro open shape seen 21 times, reply 3,4 played 42%
eeeee
BeWeB
eeeeB
eeeWB
AN
34B8.
eeeee pro open shape seen 21 times, reply 3,2 played 90%
eeeee
BeWBB
eeeWe
eeeeW
AN
32B9.
eeeee pro open shape seen 21 times, reply 3,4 played 47%
eeeee
BeWBB
eeeWB
eeeeW
AN
34B8.
eeeee pro open shape seen 21 times, reply 3,2 played 76%
eeeee
BeWBB
eeWWB
eeeeW
AN
32B9.
eeeee pro open shape seen 21 times, reply 3,2 played 61%
eeeee
BeWBB
BeeWe
eeeeE
AN
32B9.
eeeee pro open shape seen 21 times, reply 3,4 played 80%
eeeee
BeWWB
eeeBe
WeeeE
AN
34B9.
eeeee pro open shape seen 21 times, reply 2,4 played 38%
eeeee
BeWWW
eeBee
eeeeE
AN
24B8:23B8.
eeeee pro open shape seen 21 times, reply 2,3 played 66%
eeeee
BeWWW
eeBBB
eeeeB
AN
23B9.
eeeee pro open shape seen 21 times, reply 4,4 played 61%
eeeee
WeWeW
eeBee
eeeeW
AN
44B9.
eeeee pro open shape seen 21 times, reply 4,2 played 95%
eeeee
WeWBW
WeBWe
eeeeE
AN
42B9.
eeeee pro edge shape seen 21 times, reply 1,2 played 85%
eeeee
WBeee
eWBBe
eeWeE
EN
12B9.
eeeee pro edge shape seen 21 times, reply 1,2 played 100%
eeeee
WBeee
WBeee
eWBBB
EN
12B9.
eeeee pro edge shape seen 21 times, reply 1,2 played 95%
eeeee
WBBBe
eWeee
eeWWW
EN
12B9.
eeeee pro edge shape seen 21 times, reply 1,2 played 95%
eeeee
WBBBB
eWBWW
eWWWE
EN
12B9.
eeeee pro open shape seen 21 times, reply 3,4 played 76%
eeeeB
eeWee
eeeBB
BBBWW
AN
34B9.
eeeee pro open shape seen 21 times, reply 1,4 played 52%
eeeeB
eeWee
eBWeW
eWBeW
AN
14B9.
eeeee pro open shape seen 21 times, reply 2,3 played 47%
eeeeB
eeWeB
eBWeW
eeBeW
AN
23B8.
eeeee pro open shape seen 21 times, reply 5,1 played 66%
eeeeB
eeWeW
eeeeW
WWWWB
AN
51B9.
eeeee pro open shape seen 21 times, reply 3,2 played 52%
eeeeB
eeWBe
eBeWB
eeeWB
AN
32B9:34B8.
eeeee pro open shape seen 21 times, reply 3,2 played 66%
eeeeB
eeWBe
eWeWB
eeeeW
AN
32B9.
eeeee pro open shape seen 21 times, reply 4,2 played 71%
eeeeB
eeWBW
eWBWB
eeBWE
AN
42B9.
eeeee pro open shape seen 21 times, reply 3,4 played 47%
eeeeB
eeWWW
eeeBB
BeeeE
AN
34B8.
eeeee pro open shape seen 21 times, reply 2,5 played 61%
eeeeB
eeWWW
eWBee
eeeBE
AN
25B9.
eeeee pro open shape seen 21 times, reply 3,2 played 76%
eeeeB
eBWee
eeeee
eWWeE
AN
32B9.
eeeee pro open shape seen 21 times, reply 3,2 played 80%
eeeeB
eBWee
eeeeB
eeeWE
AN
32B9.
eeeee pro open shape seen 21 times, reply 3,2 played 61%
eeeeB
eBWee
eeWeB
BeeeE
AN
32B9.
eeeee pro open shape seen 21 times, reply 3,2 played 80%
eeeeB
eBWeB
eeeWe
eeeeE
AN
32B9.
eeeee pro open shape seen 21 times, reply 3,2 played 71%
eeeeB
eBWeB
eeWee
eeeeW
AN
32B9.
eeeee pro open shape seen 21 times, reply 3,2 played 95%
eeeeB
eBWeB
eeWeB
eeeWW
AN
32B9.
eeeee pro open shape seen 21 times, reply 5,4 played 52%
eeeeB
eBWBW
eeeWe
eWeWE
AN
54B9.
eeeee pro edge shape seen 21 times, reply 2,2 played 80%
eeeeB
eWBeB
eeWeW
eeeWE
EN
22B9.
eeeee pro edge shape seen 21 times, reply 2,2 played 95%
eeeeB
eWBBW
eeWWB
eeWBB
EN
22B9.
eeeee pro open shape seen 21 times, reply 3,4 played 76%
eeeeB
eWWee
eBeBe
eeeeE
AN
34B9.
eeeee pro open shape seen 21 times, reply 3,2 played 52%
eeeeB
BeWeB
eeeee
eeeeB
AN
32B9.
eeeee pro open shape seen 21 times, reply 3,4 played 57%
eeeeB
BeWeB
eeeBW
eeeeE
AN
34B9.
eeeee pro open shape seen 21 times, reply 4,2 played 66%
eeeeB
BBWBW
WeeWe
eeWeE
AN
42B9.
eeeee pro open shape seen 21 times, reply 3,2 played 47%
eeeeB
WeWBe
eeeWe
eeeeE
AN
32B8.
eeeee pro open shape seen 21 times, reply 5,4 played 100%
eeeeB
WeWBW
eeeWe
eeeeW
AN
54B9.
eeeee pro open shape seen 21 times, reply 4,5 played 42%
eeeeW
eeWee
eeeeB
BBBeE
AN
45B8.
eeeee pro open shape seen 21 times, reply 3,4 played 57%
eeeeW
eeWee
eBeBe
WeeeE
AN
34B9.
eeeee pro open shape seen 21 times, reply 4,4 played 76%
eeeeW
eeWee
eWBee
eeeeW
AN
44B9.
eeeee pro open shape seen 21 times, reply 2,3 played 38%
eeeeW
eeWee
eWBeW
eeBeE
AN
23B8.
eeeee pro open shape seen 21 times, reply 3,4 played 47%
eeeeW
eeWeB
BeeeB
eeeeE
AN
34B8.
eeeee pro open shape seen 21 times, reply 4,2 played 100%
eeeeW
eeWBW
eBBWB
eeeWB
AN
42B9.
eeeee pro open shape seen 21 times, reply 2,5 played 57%
eeeeW
eeWWe
eBeBW
eeeBB
AN
25B9.
eeeee pro open shape seen 21 times, reply 2,2 played 47%
eeeeW
eBWee
eWeee
WeeeE
AN
22B8.
eeeee pro open shape seen 21 times, reply 2,4 played 90%
eeeeW
eBWWB
eeWBW
eeBBE
AN
24B9.
eeeee pro open shape seen 21 times, reply 2,4 played 100%
eeeeW
eBWWB
eeWBW
eWBBB
AN
24B9.
eeeee pro edge shape seen 21 times, reply 1,5 played 100%
eeeeW
eWWee
eBWBe
eWBBE
EN
15B9.
eeeee pro open shape seen 21 times, reply 3,4 played 47%
eeeeW
eWWee
BBeBe
eeeeE
AN
34B8.
eeeee pro open shape seen 21 times, reply 4,2 played 71%
eeeeW
eWWBB
eeBWW
eeeeE
AN
42B9.
eeeee pro open shape seen 21 times, reply 2,4 played 57%
eeeeW
WeWee
eeBWe
eeeeE
AN
24B9.
eeeee pro open shape seen 21 times, reply 3,2 played 42%
eeeBe
eeWee
eeeee
WeeeW
AN
32B8.
eeeee pro open shape seen 21 times, reply 4,3 played 76%
eeeBe
eeWee
eeBeW
WeeeE
AN
43B9.
eeeee pro open shape seen 21 times, reply 4,3 played 90%
eeeBe
eeWee
eeWBe
WWBeE
AN
43B9.
eeeee pro open shape seen 21 times, reply 4,3 played 42%
eeeBe
eeWee
eBeBe
WeeeE
AN
43B8.
eeeee pro open shape seen 21 times, reply 4,3 played 90%
eeeBe
eeWee
eBWBW
eBWWB
AN
43B9.
eeeee pro open shape seen 21 times, reply 4,3 played 66%
eeeBe
eeWee
eWeee
eWBBE
AN
43B9.
eeeee pro open shape seen 21 times, reply 4,4 played 57%
eeeBe
eeWee
eWBee
BBWWE
AN
44B9.
eeeee pro open shape seen 21 times, reply 3,2 played 71%
eeeBe
eeWee
BeeWe
eeeeW
AN
32B9.
eeeee pro open shape seen 21 times, reply 4,3 played 80%
eeeBe
eeWee
WeeBe
BBeeE
AN
43B9.
eeeee pro open shape seen 21 times, reply 4,3 played 66%
eeeBe
eeWee
WeeBe
WBeeE
AN
43B9.
eeeee pro open shape seen 21 times, reply 4,3 played 61%
eeeBe
eeWeB
eeeBW
BeeeW
AN
43B9.
eeeee pro open shape seen 21 times, reply 3,4 played 47%
eeeBe
eeWWB
eeeBW
BeeeB
AN
34B8.
eeeee pro open shape seen 21 times, reply 3,2 played 90%
eeeBe
eBWee
Beeee
WWeWE
AN
32B9.
eeeee pro open shape seen 21 times, reply 3,2 played 95%
eeeBe
eBWee
BeeWe
WWeeE
AN
32B9.
eeeee pro open shape seen 21 times, reply 4,3 played 95%
eeeBe
eBWeB
eWBBW
eeWWW
AN
43B9.
eeeee pro open shape seen 21 times, reply 3,2 played 90%
eeeBe
eBWeB
eWWee
eeeeE
AN
32B9.
eeeee pro open shape seen 21 times, reply 3,2 played 90%
eeeBe
eBWeB
Beeee
WWeeW
AN
32B9.
eeeee pro open shape seen 21 times, reply 2,2 played 71%
eeeBe
eBWBe
eWeWe
eeWWE
AN
22B9.
eeeee pro open shape seen 21 times, reply 3,2 played 61%
eeeBe
eBWWB
eeeBW
eeeeB
AN
32B9:34B8.
eeeee pro open shape seen 21 times, reply 3,2 played 100%
eeeBe
eBWWB
eWWeB
eeeeE
AN
32B9.
eeeee pro edge shape seen 21 times, reply 4,5 played 61%
eeeBe
eWeee
eeeee
BWWeE
EN
45B9.
eeeee pro edge shape seen 21 times, reply 2,2 played 90%
eeeBe
eWBee
eeWeW
eeWeE
EN
22B9.
eeeee pro edge shape seen 21 times, reply 2,2 played 66%
eeeBe
eWBee
eWeWW
eeWeB
EN
22B9.
eeeee pro edge shape seen 21 times, reply 2,2 played 100%
eeeBe
eWBBe
eeWBW
eeWWB
EN
22B9.
eeeee pro open shape seen 21 times, reply 5,5 played 95%
eeeBe
eWWWB
WeWBe
eBWBE
AN
55B9.
eeeee pro open shape seen 21 times, reply 3,2 played 95%
eeeBe
BeWeB
eeeee
eeWWW
AN
32B9.
eeeee pro open shape seen 21 times, reply 3,2 played 100%
eeeBe
BBWBe
WWWWW
eeeeE
AN
32B9.
eeeee pro open shape seen 21 times, reply 4,3 played 90%
eeeBe
WeWee
eWeBe
WBBeE
AN
43B9.
eeeee pro open shape seen 21 times, reply 3,2 played 42%
eeeBB
eeWWe
eeeee
BBeeE
AN
32B8.
eeeee pro open shape seen 21 times, reply 3,2 played 52%
eeeBB
eBWeW
eeeee
eeeeW
AN
32B9.
eeeee pro open shape seen 21 times, reply 3,2 played 90%
eeeBB
eBWeW
eWeWe
eeeeE
AN
32B9.
eeeee pro open shape seen 21 times, reply 3,2 played 100%
eeeBB
eBWWB
eeWBW
eeeeW
AN
32B9.
eeeee pro edge shape seen 21 times, reply 2,2 played 100%
eeeBB
eWeee
eeWBB
eeeWE
EN
22B9.
eeeee pro edge shape seen 21 times, reply 2,2 played 100%
eeeBB
eWBeW
eeWWe
eeeeB
EN
22B9.
eeeee pro edge shape seen 21 times, reply 2,2 played 95%
eeeBB
eWBWe
eeeWe
eWWeE
EN
22B9.
eeeee pro open shape seen 21 times, reply 3,2 played 76%
eeeBB
BeWBW
eeeWW
eeeeE
AN
32B9.
eeeee pro open shape seen 21 times, reply 4,3 played 57%
eeeBW
eeWeB
BeeeB
eeeeE
AN
43B9.
eeeee pro open shape seen 21 times, reply 5,1 played 85%
eeeBW
eeWWB
eeWBe
BeWBE
AN
51B9.
eeeee pro open shape seen 21 times, reply 4,1 played 95%
eeeBW
eeWWB
Beeee
eeWeW
AN
41B9.
eeeee pro open shape seen 21 times, reply 3,2 played 90%
eeeBW
eeWWB
BeBWB
eeWBE
AN
32B9.
eeeee pro open shape seen 21 times, reply 5,4 played 52%
eeeBW
eBWBW
eeWWe
eeeeE
AN
54B9:32B8.
eeeee pro edge shape seen 21 times, reply 4,5 played 61%
eeeBW
eWeBe
eeeee
eeWeE
EN
45B9.
eeeee pro open shape seen 21 times, reply 5,4 played 100%
eeeWe
eeWee
BBWBe
BWBWE
AN
54B9.
eeeee pro open shape seen 21 times, reply 5,2 played 80%
eeeWe
eeWBe
eeWBe
BeWeE
AN
52B9.
eeeee pro edge shape seen 21 times, reply 1,5 played 95%
eeeWe
eWeee
eBWWB
eWBWE
EN
15B9.
eeeee pro edge shape seen 21 times, reply 2,5 played 100%
eeeWe
eWeeW
eBWWB
eeBBE
EN
25B9.
eeeee pro edge shape seen 21 times, reply 3,3 played 71%
eeeWe
eWeWe
eeBWB
eeeBE
EN
33B9.
eeeee pro edge shape seen 21 times, reply 2,4 played 52%
eeeWe
eWWeW
eeBBe
eeeeE
EN
24B9.
eeeee pro open shape seen 21 times, reply 2,3 played 52%
eeeWe
BeWee
eeBeW
eeeeE
AN
23B9:44B8.
eeeee pro open shape seen 21 times, reply 4,4 played 85%
eeeWe
BeWBW
eeBeB
eeeBE
AN
44B9.
eeeee pro open shape seen 21 times, reply 4,4 played 47%
eeeWe
WeWee
eeBeW
eeeeE
AN
44B8.
eeeee pro open shape seen 21 times, reply 4,4 played 85%
eeeWe
WeWBe
eeeee
eeBeE
AN
44B9.
eeeee pro open shape seen 21 times, reply 3,4 played 38%
eeeWe
WeWBe
eeeee
eBeeE
AN
34B8.
eeeee pro open shape seen 21 times, reply 5,3 played 90%
eeeWB
eeWBe
eeeWe
BeeeE
AN
53B9.
eeeee pro open shape seen 21 times, reply 4,4 played 52%
eeeWB
eWWBe
eeeee
eWeeE
AN
44B9.
eeeee pro open shape seen 21 times, reply 4,5 played 42%
eeeWW
eWWBB
eeeee
BeeeE
AN
45B8.
eeeee pro edge shape seen 21 times, reply 2,4 played 57%
eeeWW
eWWBW
eeBBe
eeeBE
EN
24B9:31B8.
eeeee pro open shape seen 21 times, reply 4,4 played 100%
eeeWW
WeWBW
eeBeB
eeeeE
AN
44B9.
eeeee pro open shape seen 21 times, reply 2,4 played 100%
eeBee
eeWee
WeBWW
eBWBE
AN
24B9.
eeeee pro open shape seen 21 times, reply 2,3 played 61%
eeBee
eeWWe
eeeee
BBBBB
AN
23B9.
eeeee pro open shape seen 21 times, reply 2,2 played 61%
eeBee
eeWWe
BBeee
eeWeE
AN
22B9.
eeeee pro open shape seen 21 times, reply 2,2 played 61%
eeBee
eeWWe
BBeee
WeWeE
AN
22B9.
eeeee pro open shape seen 21 times, reply 2,3 played 100%
eeBee
eeWWe
WBWBe
eeBeE
AN
23B9.
eeeee pro open shape seen 21 times, reply 2,2 played 42%
eeBee
eBWeB
eeWee
eeWBE
AN
22B8.
eeeee pro edge shape seen 21 times, reply 2,4 played 47%
eeBee
eWeee
eeBeW
eBWWE
EN
24B8.
eeeee pro edge shape seen 21 times, reply 3,3 played 95%
eeBee
eWeee
eBWee
eBWeE
EN
33B9.
eeeee pro edge shape seen 21 times, reply 3,3 played 52%
eeBee
eWeee
eWBee
eWBeE
EN
33B9:22B8.
eeeee pro edge shape seen 21 times, reply 4,2 played 61%
eeBee
eWeWe
eeWee
eeBWW
EN
42B9.
eeeee pro edge shape seen 21 times, reply 1,5 played 71%
eeBee
eWeWe
eeWee
eWBBE
EN
15B9.
eeeee pro open shape seen 21 times, reply 4,3 played 61%
eeBee
eWWeB
eeeee
eBeeB
AN
43B9.
eeeee pro open shape seen 21 times, reply 2,2 played 47%
eeBee
eWWeB
eeeee
eWeeE
AN
22B8.
eeeee pro edge shape seen 21 times, reply 4,2 played 38%
eeBee
eWWBe
eeBWB
eeeWB
EN
42B8.
eeeee pro edge shape seen 21 times, reply 2,2 played 100%
eeBee
eWWBe
eBBWB
eBWWW
EN
22B9.
eeeee pro edge shape seen 21 times, reply 2,2 played 90%
eeBee
eWWBB
eeBWW
eeBBE
EN
22B9.
eeeee pro open shape seen 21 times, reply 4,2 played 95%
eeBeB
eeWBW
WeeWW
eeeeE
AN
42B9.
eeeee pro open shape seen 21 times, reply 4,2 played 95%
eeBeB
eWWBW
eeBWW
eeeeE
AN
42B9.
eeeee pro open shape seen 21 times, reply 4,2 played 100%
eeBeB
BeWBW
eWeWe
eeeeE
AN
42B9.
eeeee pro open shape seen 21 times, reply 4,2 played 61%
eeBeW
eWWee
eeeee
WeeeE
AN
42B9.
eeeee pro open shape seen 21 times, reply 2,3 played 80%
eeBBe
eeWWe
eBBWe
BWWeE
AN
23B9.
eeeee pro edge shape seen 21 times, reply 2,2 played 90%
eeBBe
eWWBe
eeWee
eeeWE
EN
22B9.
eeeee pro edge shape seen 21 times, reply 2,5 played 71%
eeBBB
eWWWB
eeBBW
eeeWE
EN
25B9.
eeeee pro edge shape seen 21 times, reply 2,2 played 100%
eeBBW
eWeWB
eeWeB
eeWBE
EN
22B9.
eeeee pro open shape seen 21 times, reply 2,2 played 52%
eeBWe
eeWee
eeeee
BeeBE
AN
22B9.
eeeee pro open shape seen 21 times, reply 2,2 played 71%
eeBWe
eeWee
eBeBe
BeeeE
AN
22B9.
eeeee pro open shape seen 21 times, reply 3,1 played 52%
eeBWe
eeWBB
WeWee
eeeWE
AN
31B9.
eeeee pro open shape seen 21 times, reply 4,3 played 95%
eeBWe
eWWee
WeeBe
BBeeE
AN
43B9.
eeeee pro open shape seen 21 times, reply 4,1 played 57%
eeBWe
eWWBe
eeeee
eBBeE
AN
41B9.
eeeee pro open shape seen 21 times, reply 5,2 played 57%
eeBWe
eWWBe
Weeee
eeeBE
AN
52B9.
eeeee pro edge shape seen 21 times, reply 5,2 played 61%
eeBWe
eWWBB
eeBWW
eeeBW
EN
52B9.
eeeee pro open shape seen 21 times, reply 3,5 played 38%
eeBWe
eWWBW
eeeBW
eeeeB
AN
35B8.
eeeee pro edge shape seen 21 times, reply 2,4 played 100%
eeWee
eWeee
eeBBe
eeeeB
EN
24B9.
eeeee pro edge shape seen 21 times, reply 2,4 played 52%
eeWee
eWeeW
eeBee
eeeBW
EN
24B9:33B8.
eeeee pro edge shape seen 21 times, reply 3,5 played 47%
eeWee
eWeBe
eWBee
eBeeE
EN
35B8.
eeeee pro edge shape seen 21 times, reply 3,5 played 100%
eeWee
eWBeB
eBWBe
eeeeE
EN
35B9.
eeeee pro edge shape seen 21 times, reply 4,2 played 52%
eeWee
eWBBe
eeeee
eeWWE
EN
42B9:24B8.
eeeee pro edge shape seen 21 times, reply 4,2 played 52%
eeWee
eWBBe
eWeee
eWBeE
EN
42B9:31B8.
eeeee pro edge shape seen 21 times, reply 3,4 played 80%
eeWee
eWBWW
eeeBW
eeBeB
EN
34B9.
eeeee pro open shape seen 21 times, reply 4,5 played 100%
eeWee
eWWWB
BBWBe
eWBeW
AN
45B9.
eeeee pro edge shape seen 21 times, reply 3,1 played 100%
eeWeB
eWBBe
eWeee
eeeeE
EN
31B9.
eeeee pro open shape seen 21 times, reply 5,4 played 38%
eeWBe
eWWWB
eeWBe
WeBeE
AN
54B8.
eeeee pro open shape seen 21 times, reply 1,4 played 100%
eeWBe
BWWWW
eBWBW
eeBBB
AN
14B9.
eeeee pro edge shape seen 21 times, reply 2,4 played 42%
eeWWe
eWBee
eeeBe
eeWeE
EN
24B8.
eeeee pro edge shape seen 21 times, reply 2,4 played 85%
eeWWe
eWBeW
eeeBW
eeWBB
EN
24B9.
eeeee pro edge shape seen 21 times, reply 2,4 played 100%
eeWWe
eWBWe
eeBeW
eeeBB
EN
24B9.
eeeee pro edge shape seen 21 times, reply 2,4 played 100%
eeWWW
eWBBB
eeeee
eeeWE
EN
24B9.
eeeee pro edge shape seen 21 times, reply 3,4 played 100%
eeWWW
eWBWB
eBeBB
eeeeE
EN
34B9.
eeeee pro open shape seen 21 times, reply 4,1 played 66%
eBeeB
eeWee
eWeBe
eWBeE
AN
41B9.
eeeee pro open shape seen 21 times, reply 2,3 played 90%
eBeBe
eeWeB
eBeWB
WeeWW
AN
23B9.
eeeee pro open shape seen 21 times, reply 2,3 played 57%
eBeBe
eeWeB
eBeWB
WWeWW
AN
23B9:32B8.
eeeee pro open shape seen 21 times, reply 3,2 played 100%
eBeBe
eeWWe
eBeee
WeeWE
AN
32B9.
eeeee pro open shape seen 21 times, reply 4,5 played 95%
eBeWe
eWWee
WBBWe
BWBeE
AN
45B9.
eeeee pro open shape seen 21 times, reply 1,4 played 61%
eBeWe
BWWee
eeeee
eeeeW
AN
14B9.
eeeee pro edge shape seen 21 times, reply 3,3 played 66%
eBWee
eWeee
eeBee
eeeBE
EN
33B9.
eeeee pro corner shape seen 21 times, reply 3,2 played 85%
eWeee
eeeBe
eeBee
eeBWE
CN
32B9.
eeeee pro corner shape seen 21 times, reply 1,2 played 100%
eWeee
eBWWe
eeBeW
eBeBW
CN
12B9.
eeeee pro corner shape seen 21 times, reply 2,4 played 61%
eWeee
eBWWe
eeBBW
eeeeB
CN
24B9.
eeeee pro corner shape seen 21 times, reply 1,4 played 100%
eWeee
eBWWe
eWBBB
eBeeE
CN
14B9.
eeeee pro edge shape seen 21 times, reply 3,2 played 42%
eWeee
WBBee
eWBee
eWBeE
EN
32B8.
eeeee pro edge shape seen 21 times, reply 3,1 played 42%
eWeee
WBBBB
eWWWe
eeeeE
EN
31B8:21B8.
eeeee pro open shape seen 21 times, reply 3,4 played 90%
eWeeB
eBWee
eeeeB
eWeeE
AN
34B9.
eeeee pro corner shape seen 21 times, reply 3,2 played 100%
eWeBB
eBWBW
eBBWW
eWWeE
CN
32B9.
eeeee pro edge shape seen 21 times, reply 2,3 played 100%
eWeWB
WeWBe
BWBBe
eBeeE
EN
23B9.
eeeee pro corner shape seen 21 times, reply 4,2 played 80%
eWBee
eWWBe
WBBBe
eWBeE
CN
42B9.
eeeee pro corner shape seen 21 times, reply 2,1 played 76%
eWBeB
eWWBe
eeBWe
eeeWE
CN
21B9.
eeeee pro edge shape seen 21 times, reply 1,5 played 80%
eWWWe
WeWBW
eWBBB
eBeeE
EN
15B9.
eeeee pro edge shape seen 21 times, reply 1,4 played 100%
eWWWe
WBBee
eeeBe
eeeeB
EN
14B9.
eeeee pro corner shape seen 21 times, reply 3,2 played 76%
WBeee
eWBee
eWeBe
eeeBE
CN
32B9.
eeeee pro corner shape seen 21 times, reply 3,2 played 71%
WBeee
eWBee
eWeBe
eeWeE
CN
32B9.
eeeee pro corner shape seen 21 times, reply 5,3 played 61%
WBBee
eWBWe
eeWBB
eWeeE
CN
53B9:42B8.
eeeeB pro edge shape seen 21 times, reply 2,2 played 57%
eeWee
eWBBe
eeWee
eeeeB
EN
22B9:42B8.
eeeeB pro open shape seen 21 times, reply 4,2 played 47%
WeBee
eeWeW
eeeee
eeeeW
AN
42B8.
eeeBe pro edge shape seen 21 times, reply 2,5 played 47%
eeeee
eWeee
eBWWe
eeBWE
EN
25B8.
eeeBe pro edge shape seen 21 times, reply 2,2 played 95%
eeBee
eWWBe
eeWee
eeeWE
EN
22B9.
eeeBe pro edge shape seen 21 times, reply 4,4 played 100%
eeWeW
eWeeW
eBWeB
eeBeB
EN
44B9.
eeeBe pro open shape seen 21 times, reply 2,3 played 100%
eBeWB
eeWeW
WBBWW
eeeBW
AN
23B9.
eeeWe pro edge shape seen 21 times, reply 2,5 played 71%
eeeee
eWeWe
eeWBB
eeBeE
EN
25B9.
eeeWe pro edge shape seen 21 times, reply 3,2 played 90%
eeeee
eWBee
eWBee
eWBeE
EN
32B9.
eeeWe pro edge shape seen 21 times, reply 2,2 played 57%
eeeee
eWBeB
eeeee
eeWeE
EN
22B9.
eeeWe pro edge shape seen 21 times, reply 2,2 played 52%
eeWBe
eWBee
eeeee
eeWeE
EN
22B9.
eeBee pro edge shape seen 21 times, reply 4,3 played 42%
eeeee
eWWee
eBBWe
eeWBE
EN
43B8.
eeBee pro edge shape seen 21 times, reply 4,3 played 42%
eeeee
eWWee
eWBBe
eBeeE
EN
43B8:35B8.
eeBWe pro edge shape seen 21 times, reply 2,1 played 66%
eBWWe
eWBee
eeeee
eeWeE
EN
21B9.
eeWee pro edge shape seen 21 times, reply 4,4 played 85%
eeeee
eWeee
eBWee
eWBeW
EN
44B9.
eeWee pro edge shape seen 21 times, reply 1,5 played 100%
eeeee
eWeee
eBWWe
eWBWE
EN
15B9.
eeWee pro edge shape seen 21 times, reply 2,1 played 52%
eeeee
WBBee
eWWee
eBWWW
EN
21B9:12B8.
eeWee pro edge shape seen 21 times, reply 3,4 played 90%
eeWBe
eWBee
eeeee
eBeWE
EN
34B9.
eeWee pro edge shape seen 21 times, reply 2,1 played 80%
eBBWe
eWWBB
eeeee
eeWeB
EN
21B9.
eeWeW pro edge shape seen 21 times, reply 2,4 played 57%
eeeee
eWBee
eeeBe
eeWBE
EN
24B9.
eeWBe pro edge shape seen 21 times, reply 4,4 played 100%
eeWBe
eWBBe
eeWee
eWBBE
EN
44B9.
eeWWe pro edge shape seen 21 times, reply 2,5 played 71%
eeWBe
WWWBe
WBBBe
BeeeE
EN
25B9.
eBeee pro edge shape seen 21 times, reply 3,1 played 90%
eWBee
eWWBe
eWBBB
eWWWE
EN
31B9.
eeeee pro open shape seen 20 times, reply 2,4 played 50%
eeeee
eeWee
eeeeW
eWBBE
AN
24B9:43B8.
eeeee pro open shape seen 20 times, reply 4,3 played 40%
eeeee
eeWee
eeeeW
eWBBW
AN
43B8:24B8.
eeeee pro open shape seen 20 times, reply 4,3 played 60%
eeeee
eeWee
eeeBe
WeeBW
AN
43B9.
eeeee pro open shape seen 20 times, reply 3,4 played 75%
eeeee
eeWee
eeeBB
eeeWW
AN
34B9.
eeeee pro open shape seen 20 times, reply 2,3 played 50%
eeeee
eeWee
eeeWe
eBBeW
AN
23B9.
eeeee pro open shape seen 20 times, reply 1,3 played 40%
eeeee
eeWee
eeeWB
eBeWE
AN
13B8.
eeeee pro open shape seen 20 times, reply 2,3 played 70%
eeeee
eeWee
eeBWe
eBeeB
AN
23B9.
eeeee pro open shape seen 20 times, reply 2,4 played 85%
eeeee
eeWee
eeBWe
BWBeE
AN
24B9.
eeeee pro open shape seen 20 times, reply 2,3 played 55%
eeeee
eeWee
eeBWW
WWeBB
AN
23B9.
eeeee pro open shape seen 20 times, reply 2,4 played 70%
eeeee
eeWee
eeBWW
WWBBE
AN
24B9.
eeeee pro open shape seen 20 times, reply 4,3 played 45%
eeeee
eeWee
eeWBe
BeBeE
AN
43B8.
eeeee pro open shape seen 20 times, reply 3,4 played 95%
eeeee
eeWee
eBeBe
BeBWB
AN
34B9.
eeeee pro open shape seen 20 times, reply 3,4 played 90%
eeeee
eeWee
eBeBB
eeeWW
AN
34B9.
eeeee pro open shape seen 20 times, reply 3,4 played 45%
eeeee
eeWee
eBeBB
WWBeW
AN
34B8.
eeeee pro open shape seen 20 times, reply 2,3 played 70%
eeeee
eeWee
eBeWe
eeBeW
AN
23B9.
eeeee pro open shape seen 20 times, reply 2,3 played 70%
eeeee
eeWee
eBeWe
WBeeW
AN
23B9.
eeeee pro open shape seen 20 times, reply 2,3 played 85%
eeeee
eeWee
eBBWe
eBWeW
AN
23B9.
eeeee pro open shape seen 20 times, reply 2,3 played 50%
eeeee
eeWee
eBWBB
BeBWE
AN
23B9.
eeeee pro open shape seen 20 times, reply 4,3 played 60%
eeeee
eeWee
eBWBW
eWBeB
AN
43B9.
eeeee pro open shape seen 20 times, reply 2,3 played 60%
eeeee
eeWee
eWBeW
WBeeW
AN
23B9.
eeeee pro open shape seen 20 times, reply 4,3 played 45%
eeeee
eeWee
BeeWB
BWWBE
AN
43B8.
eeeee pro open shape seen 20 times, reply 4,4 played 45%
eeeee
eeWee
BeBeW
eBWeE
AN
44B8.
eeeee pro open shape seen 20 times, reply 2,4 played 100%
eeeee
eeWeB
eeBWe
eBWBE
AN
24B9.
eeeee pro open shape seen 20 times, reply 5,2 played 75%
eeeee
eeWeB
eeBWB
eeeWW
AN
52B9.
eeeee pro open shape seen 20 times, reply 2,4 played 55%
eeeee
eeWeB
eeBWW
eeeBW
AN
24B9.
eeeee pro open shape seen 20 times, reply 2,3 played 70%
eeeee
eeWeB
eeBWW
eeBBW
AN
23B9.
eeeee pro open shape seen 20 times, reply 2,4 played 85%
eeeee
eeWeB
eeBWW
eeWBW
AN
24B9.
eeeee pro open shape seen 20 times, reply 4,5 played 60%
eeeee
eeWeB
eeWBe
eeeeW
AN
45B9.
eeeee pro open shape seen 20 times, reply 5,1 played 40%
eeeee
eeWeB
eeWBe
WeeeE
AN
51B8.
eeeee pro open shape seen 20 times, reply 3,2 played 50%
eeeee
eeWeB
eBWWB
eBWBW
AN
32B9.
eeeee pro open shape seen 20 times, reply 4,4 played 40%
eeeee
eeWeB
eWBee
eBeeW
AN
44B8.
eeeee pro open shape seen 20 times, reply 5,5 played 55%
eeeee
eeWeB
eWBee
eWeWE
AN
55B9.
eeeee pro open shape seen 20 times, reply 4,4 played 80%
eeeee
eeWeB
eWBeB
eBWeB
AN
44B9.
eeeee pro open shape seen 20 times, reply 1,5 played 45%
eeeee
eeWeB
WBWBe
eeBWW
AN
15B8:23B8.
eeeee pro open shape seen 20 times, reply 2,4 played 50%
eeeee
eeWeW
eeBee
eWeeE
AN
24B9.
eeeee pro open shape seen 20 times, reply 3,5 played 60%
eeeee
eeWeW
eeBWB
eeeWB
AN
35B9.
eeeee pro open shape seen 20 times, reply 4,3 played 65%
eeeee
eeWeW
eeWBW
eeeBB
AN
43B9.
eeeee pro open shape seen 20 times, reply 2,3 played 65%
eeeee
eeWeW
eBeee
eeBWW
AN
23B9.
eeeee pro open shape seen 20 times, reply 3,4 played 50%
eeeee
eeWeW
eBeeW
eeeeB
AN
34B9:23B8.
eeeee pro open shape seen 20 times, reply 2,3 played 45%
eeeee
eeWeW
eBeeW
eeeBW
AN
23B8.
eeeee pro open shape seen 20 times, reply 3,4 played 70%
eeeee
eeWeW
eBeBe
BeeeB
AN
34B9.
eeeee pro open shape seen 20 times, reply 2,3 played 70%
eeeee
eeWeW
eBWee
eBeeB
AN
23B9.
eeeee pro open shape seen 20 times, reply 4,2 played 40%
eeeee
eeWeW
eWeee
eeeeB
AN
42B8.
eeeee pro open shape seen 20 times, reply 4,4 played 40%
eeeee
eeWeW
eWBee
eBeeB
AN
44B8.
eeeee pro open shape seen 20 times, reply 1,5 played 90%
eeeee
eeWeW
BBWee
eWeeE
AN
15B9.
eeeee pro open shape seen 20 times, reply 4,3 played 85%
eeeee
eeWeW
WeeBW
eeBeB
AN
43B9.
eeeee pro open shape seen 20 times, reply 3,4 played 55%
eeeee
eeWBe
eeeee
WeeBE
AN
34B9.
eeeee pro open shape seen 20 times, reply 3,2 played 70%
eeeee
eeWBe
eeeeB
eWWWW
AN
32B9.
eeeee pro open shape seen 20 times, reply 2,3 played 50%
eeeee
eeWBe
eeBWW
eBBBW
AN
23B9.
eeeee pro open shape seen 20 times, reply 2,5 played 55%
eeeee
eeWBe
eeBWW
BeWBE
AN
25B9:24B8.
eeeee pro open shape seen 20 times, reply 4,2 played 50%
eeeee
eeWBe
eeWeW
eeeWE
AN
42B9.
eeeee pro open shape seen 20 times, reply 4,2 played 70%
eeeee
eeWBe
eeWBe
eWeeB
AN
42B9.
eeeee pro open shape seen 20 times, reply 4,2 played 50%
eeeee
eeWBe
eeWBe
eWBeB
AN
42B9.
eeeee pro open shape seen 20 times, reply 4,2 played 70%
eeeee
eeWBe
eeWBe
WWeeE
AN
42B9.
eeeee pro open shape seen 20 times, reply 4,2 played 60%
eeeee
eeWBe
eeWWe
eBBWW
AN
42B9.
eeeee pro open shape seen 20 times, reply 4,2 played 85%
eeeee
eeWBe
eeWWB
WeeBW
AN
42B9.
eeeee pro open shape seen 20 times, reply 3,4 played 45%
eeeee
eeWBe
eBeee
eBWWB
AN
34B8:32B8.
eeeee pro open shape seen 20 times, reply 3,2 played 80%
eeeee
eeWBe
eBeee
eWWeW
AN
32B9.
eeeee pro open shape seen 20 times, reply 2,3 played 55%
eeeee
eeWBe
eBBWB
eWWWW
AN
23B9.
eeeee pro open shape seen 20 times, reply 4,2 played 40%
eeeee
eeWBe
eBWBW
eeWBE
AN
42B8.
eeeee pro open shape seen 20 times, reply 2,5 played 70%
eeeee
eeWBe
eBWWB
WeBBW
AN
25B9.
eeeee pro open shape seen 20 times, reply 4,4 played 40%
eeeee
eeWBe
eWeee
BWeeE
AN
44B8.
eeeee pro open shape seen 20 times, reply 5,4 played 100%
eeeee
eeWBe
eWeWe
eBWWB
AN
54B9.
eeeee pro open shape seen 20 times, reply 3,4 played 45%
eeeee
eeWBe
Beeee
BeeeE
AN
34B8.
eeeee pro open shape seen 20 times, reply 3,2 played 40%
eeeee
eeWBe
Beeee
BWeWW
AN
32B8.
eeeee pro open shape seen 20 times, reply 3,2 played 45%
eeeee
eeWBe
Beeee
WWWBE
AN
32B8.
eeeee pro open shape seen 20 times, reply 4,2 played 45%
eeeee
eeWBe
BeWBe
eeWeW
AN
42B8.
eeeee pro open shape seen 20 times, reply 3,2 played 55%
eeeee
eeWBe
BeWBe
WeWBE
AN
32B9.
eeeee pro open shape seen 20 times, reply 3,2 played 55%
eeeee
eeWBe
BeWWB
eeBBW
AN
32B9.
eeeee pro open shape seen 20 times, reply 3,4 played 65%
eeeee
eeWBe
BBeee
WeeWE
AN
34B9.
eeeee pro open shape seen 20 times, reply 4,2 played 40%
eeeee
eeWBe
BBeWB
WBeWE
AN
42B8.
eeeee pro open shape seen 20 times, reply 2,3 played 60%
eeeee
eeWBe
WeBWe
WeBWE
AN
23B9.
eeeee pro open shape seen 20 times, reply 4,2 played 65%
eeeee
eeWBe
WeWee
BeWBB
AN
42B9.
eeeee pro open shape seen 20 times, reply 3,2 played 85%
eeeee
eeWBB
eeeWe
WeWeE
AN
32B9.
eeeee pro open shape seen 20 times, reply 3,2 played 60%
eeeee
eeWBB
eeeWB
BeeWW
AN
32B9.
eeeee pro open shape seen 20 times, reply 2,4 played 85%
eeeee
eeWBB
eeBWe
BBWeW
AN
24B9.
eeeee pro open shape seen 20 times, reply 2,3 played 55%
eeeee
eeWBB
eeBWW
eBBBW
AN
23B9:32B8.
eeeee pro open shape seen 20 times, reply 4,1 played 65%
eeeee
eeWBB
eeWWe
eBeeW
AN
41B9.
eeeee pro open shape seen 20 times, reply 3,2 played 40%
eeeee
eeWBB
eeWWB
eBeBW
AN
32B8.
eeeee pro open shape seen 20 times, reply 3,4 played 50%
eeeee
eeWBB
eBeWe
eeeWB
AN
34B9.
eeeee pro open shape seen 20 times, reply 3,2 played 55%
eeeee
eeWBB
eBBWe
eBWWE
AN
32B9.
eeeee pro open shape seen 20 times, reply 3,5 played 45%
eeeee
eeWBB
eBWBW
eeeWW
AN
35B8.
eeeee pro open shape seen 20 times, reply 3,5 played 65%
eeeee
eeWBB
eWeWW
eeeeW
AN
35B9.
eeeee pro open shape seen 20 times, reply 3,4 played 50%
eeeee
eeWBB
BeeWe
eeeeW
AN
34B9.
eeeee pro open shape seen 20 times, reply 3,2 played 50%
eeeee
eeWBB
BeBWW
eeBWE
AN
32B9.
eeeee pro open shape seen 20 times, reply 5,4 played 40%
eeeee
eeWBB
WeWWe
eeeeE
AN
54B8.
eeeee pro open shape seen 20 times, reply 4,2 played 85%
eeeee
eeWBW
eeeWB
WeWeE
AN
42B9.
eeeee pro open shape seen 20 times, reply 4,2 played 100%
eeeee
eeWBW
eeeWB
WeWeB
AN
42B9.
eeeee pro open shape seen 20 times, reply 4,2 played 95%
eeeee
eeWBW
eeWBB
eeeeB
AN
42B9.
eeeee pro open shape seen 20 times, reply 4,2 played 100%
eeeee
eeWBW
eeWWB
WWBBB
AN
42B9.
eeeee pro open shape seen 20 times, reply 4,2 played 65%
eeeee
eeWBW
eBeWB
WBeeE
AN
42B9.
eeeee pro open shape seen 20 times, reply 4,2 played 100%
eeeee
eeWBW
eBBWB
eBWWW
AN
42B9.
eeeee pro open shape seen 20 times, reply 4,2 played 95%
eeeee
eeWBW
eBWBB
eBWWW
AN
42B9.
eeeee pro open shape seen 20 times, reply 4,2 played 100%
eeeee
eeWBW
eBWBW
eeBWB
AN
42B9.
eeeee pro open shape seen 20 times, reply 2,3 played 80%
eeeee
eeWBW
eBWWB
eBBBW
AN
23B9.
eeeee pro open shape seen 20 times, reply 2,5 played 50%
eeeee
eeWBW
eBWWB
WeBBW
AN
25B9.
eeeee pro open shape seen 20 times, reply 3,4 played 95%
eeeee
eeWBW
eWeWB
eeWBE
AN
34B9.
eeeee pro open shape seen 20 times, reply 4,2 played 90%
eeeee
eeWBW
BeeWB
eeWeE
AN
42B9.
eeeee pro open shape seen 20 times, reply 2,3 played 80%
eeeee
eeWBW
BeBWW
eeeBE
AN
23B9.
eeeee pro open shape seen 20 times, reply 4,2 played 80%
eeeee
eeWBW
WeeeB
eeeBE
AN
42B9.
eeeee pro open shape seen 20 times, reply 4,4 played 55%
eeeee
eeWWe
eeBee
eBWeE
AN
44B9.
eeeee pro open shape seen 20 times, reply 2,4 played 100%
eeeee
eeWWe
eeBBW
eWWBB
AN
24B9.
eeeee pro open shape seen 20 times, reply 3,5 played 55%
eeeee
eeWWe
eeWBB
WeeWB
AN
35B9.
eeeee pro open shape seen 20 times, reply 1,4 played 55%
eeeee
eeWWe
eWBee
eBeeB
AN
14B9.
eeeee pro open shape seen 20 times, reply 2,3 played 70%
eeeee
eeWWe
BeBeW
eeeeE
AN
23B9.
eeeee pro open shape seen 20 times, reply 2,3 played 60%
eeeee
eeWWe
BeBBW
eeeeE
AN
23B9.
eeeee pro open shape seen 20 times, reply 3,5 played 60%
eeeee
eeWWe
BeWBe
eeeBE
AN
35B9.
eeeee pro open shape seen 20 times, reply 2,3 played 80%
eeeee
eeWWB
eeBWW
eBeBB
AN
23B9.
eeeee pro open shape seen 20 times, reply 5,2 played 65%
eeeee
eeWWB
eeWBe
WeeBE
AN
52B9.
eeeee pro open shape seen 20 times, reply 5,2 played 50%
eeeee
eeWWB
eWeBe
BeeeE
AN
52B9.
eeeee pro open shape seen 20 times, reply 5,1 played 50%
eeeee
eeWWB
eWeWB
eeWBE
AN
51B9:52B8.
eeeee pro open shape seen 20 times, reply 2,4 played 45%
eeeee
eeWWW
eeBBW
BeeeB
AN
24B8:23B8.
eeeee pro open shape seen 20 times, reply 3,2 played 50%
eeeee
eBWeB
eeeeB
eWeWB
AN
32B9.
eeeee pro open shape seen 20 times, reply 2,2 played 40%
eeeee
eBWeB
eBWee
eBeeE
AN
22B8.
eeeee pro open shape seen 20 times, reply 3,2 played 45%
eeeee
eBWeB
eWBeB
eeeeW
AN
32B8.
eeeee pro open shape seen 20 times, reply 4,3 played 100%
eeeee
eBWeB
eWBBW
eeWWE
AN
43B9.
eeeee pro open shape seen 20 times, reply 3,2 played 65%
eeeee
eBWeB
BeWee
eeeWE
AN
32B9.
eeeee pro open shape seen 20 times, reply 3,2 played 40%
eeeee
eBWeB
WeWeB
eeeeE
AN
32B8.
eeeee pro open shape seen 20 times, reply 2,2 played 50%
eeeee
eBWeB
WBWee
BWWBE
AN
22B9.
eeeee pro open shape seen 20 times, reply 3,2 played 90%
eeeee
eBWBe
eeeWe
WeWeE
AN
32B9.
eeeee pro open shape seen 20 times, reply 3,2 played 85%
eeeee
eBWBe
eeWee
eWeeB
AN
32B9.
eeeee pro open shape seen 20 times, reply 3,2 played 95%
eeeee
eBWBe
eeWBe
WWeBE
AN
32B9.
eeeee pro open shape seen 20 times, reply 2,2 played 55%
eeeee
eBWBe
BeWWW
eBBWE
AN
22B9:32B8.
eeeee pro open shape seen 20 times, reply 3,2 played 90%
eeeee
eBWBe
BWeWB
eeWWW
AN
32B9.
eeeee pro open shape seen 20 times, reply 3,2 played 90%
eeeee
eBWBB
eeWBW
eeeeE
AN
32B9.
eeeee pro open shape seen 20 times, reply 3,2 played 95%
eeeee
eBWBB
WWeWW
eeeeE
AN
32B9.
eeeee pro open shape seen 20 times, reply 4,2 played 75%
eeeee
eBWBW
WWeWB
eeeeE
AN
42B9.
eeeee pro open shape seen 20 times, reply 2,4 played 50%
eeeee
eBWWe
eeeee
eeWeW
AN
24B9.
eeeee pro open shape seen 20 times, reply 2,2 played 75%
eeeee
eBWWe
eeeeB
BeWeE
AN
22B9.
eeeee pro open shape seen 20 times, reply 1,4 played 100%
eeeee
eBWWe
eWeee
eBWWB
AN
14B9.
eeeee pro open shape seen 20 times, reply 3,4 played 100%
eeeee
eBWWB
WBeeB
BWWeE
AN
34B9.
eeeee pro open shape seen 20 times, reply 2,4 played 85%
eeeee
eBWWW
eeeBe
eeeeB
AN
24B9.
eeeee pro edge shape seen 20 times, reply 3,3 played 75%
eeeee
eWeee
eeeBB
eeBWW
EN
33B9.
eeeee pro edge shape seen 20 times, reply 2,4 played 65%
eeeee
eWeee
eeBBB
eWWWE
EN
24B9.
eeeee pro edge shape seen 20 times, reply 3,3 played 75%
eeeee
eWeee
eBWee
eBWeW
EN
33B9.
eeeee pro edge shape seen 20 times, reply 4,4 played 90%
eeeee
eWeee
eBWee
WWBBE
EN
44B9.
eeeee pro edge shape seen 20 times, reply 1,5 played 100%
eeeee
eWeee
eBWWW
eWBWB
EN
15B9.
eeeee pro edge shape seen 20 times, reply 3,4 played 40%
eeeee
eWeBe
eeeee
eeeeW
EN
34B8.
eeeee pro edge shape seen 20 times, reply 2,4 played 55%
eeeee
eWeBe
eeBee
eWWBB
EN
24B9.
eeeee pro edge shape seen 20 times, reply 4,4 played 70%
eeeee
eWeWe
eBWee
eeBeW
EN
44B9.
eeeee pro edge shape seen 20 times, reply 3,2 played 55%
eeeee
eWeWe
eBWWe
eBBWB
EN
32B9:22B8.
eeeee pro edge shape seen 20 times, reply 3,5 played 100%
eeeee
eWeWW
eBWBe
eeeeE
EN
35B9.
eeeee pro edge shape seen 20 times, reply 2,2 played 65%
eeeee
eWBee
eeeee
eeWBB
EN
22B9.
eeeee pro edge shape seen 20 times, reply 2,4 played 40%
eeeee
eWBee
eeeeB
eeWeB
EN
24B8:22B8.
eeeee pro edge shape seen 20 times, reply 3,2 played 55%
eeeee
eWBee
eeWee
eeWeE
EN
32B9.
eeeee pro edge shape seen 20 times, reply 2,2 played 85%
eeeee
eWBee
eeWeW
eeeeW
EN
22B9.
eeeee pro edge shape seen 20 times, reply 2,2 played 85%
eeeee
eWBee
eWBee
eBWBE
EN
22B9.
eeeee pro edge shape seen 20 times, reply 2,2 played 55%
eeeee
eWBee
eWBee
eWBeW
EN
22B9:32B8.
eeeee pro edge shape seen 20 times, reply 2,2 played 65%
eeeee
eWBee
eWBeB
eWBeE
EN
22B9.
eeeee pro edge shape seen 20 times, reply 3,2 played 50%
eeeee
eWBee
eWBWe
eBWBB
EN
32B9:22B8.
eeeee pro edge shape seen 20 times, reply 3,2 played 65%
eeeee
eWBeB
eeWee
eeeBE
EN
32B9.
eeeee pro edge shape seen 20 times, reply 2,2 played 100%
eeeee
eWBeB
eBWBe
eWWWB
EN
22B9.
eeeee pro edge shape seen 20 times, reply 3,2 played 60%
eeeee
eWBeB
eWBee
eWWBB
EN
32B9:22B8.
eeeee pro edge shape seen 20 times, reply 2,2 played 95%
eeeee
eWBBe
eBWee
eWeWE
EN
22B9.
eeeee pro edge shape seen 20 times, reply 2,2 played 95%
eeeee
eWBBB
eeWWW
eeWBB
EN
22B9.
eeeee pro edge shape seen 20 times, reply 2,5 played 80%
eeeee
eWWee
eBWeW
eeBBE
EN
25B9.
eeeee pro open shape seen 20 times, reply 4,3 played 100%
eeeee
eWWeB
WBeBW
eBeBW
AN
43B9.
eeeee pro open shape seen 20 times, reply 4,4 played 60%
eeeee
eWWeB
WBBee
BWeeE
AN
44B9.
eeeee pro open shape seen 20 times, reply 4,2 played 90%
eeeee
eWWeW
eeBWe
eeBBW
AN
42B9.
eeeee pro open shape seen 20 times, reply 3,4 played 60%
eeeee
eWWeW
eBeBB
eeeeE
AN
34B9.
eeeee pro edge shape seen 20 times, reply 1,4 played 100%
eeeee
eWWBe
eBBWB
eeBWE
EN
14B9.
eeeee pro open shape seen 20 times, reply 5,4 played 50%
eeeee
eWWBB
eeeWe
BeeeE
AN
54B9.
eeeee pro open shape seen 20 times, reply 4,5 played 65%
eeeee
eWWBB
eeBWe
eeeeE
AN
45B9.
eeeee pro open shape seen 20 times, reply 4,5 played 95%
eeeee
eWWBW
eeBWB
eeeeE
AN
45B9.
eeeee pro open shape seen 20 times, reply 1,4 played 90%
eeeee
eWWWe
eeBeW
BeeBW
AN
14B9.
eeeee pro edge shape seen 20 times, reply 5,3 played 80%
eeeee
eWWWe
eBBBW
eeeWB
EN
53B9.
eeeee pro edge shape seen 20 times, reply 2,4 played 45%
eeeee
eWWWW
eeBeB
eeeBE
EN
24B8.
eeeee pro open shape seen 20 times, reply 3,4 played 50%
eeeee
BeWeW
Beeee
WBeeE
AN
34B9.
eeeee pro open shape seen 20 times, reply 4,4 played 40%
eeeee
BeWBB
eeeeW
eeeeE
AN
44B8.
eeeee pro open shape seen 20 times, reply 3,2 played 65%
eeeee
BeWBB
eeeWW
eeeeB
AN
32B9.
eeeee pro open shape seen 20 times, reply 3,2 played 70%
eeeee
BeWBB
eeWBW
eeeWW
AN
32B9.
eeeee pro open shape seen 20 times, reply 2,3 played 100%
eeeee
BeWBB
eWBWW
eWBBW
AN
23B9.
eeeee pro open shape seen 20 times, reply 3,2 played 65%
eeeee
BeWBB
BeBWW
eeWeE
AN
32B9.
eeeee pro open shape seen 20 times, reply 2,4 played 45%
eeeee
BeWBW
eeBWW
eeeBE
AN
24B8.
eeeee pro open shape seen 20 times, reply 4,2 played 100%
eeeee
BeWBW
BeeWB
eeeeB
AN
42B9.
eeeee pro open shape seen 20 times, reply 3,2 played 50%
eeeee
BBWeW
BWeee
eWeeE
AN
32B9.
eeeee pro open shape seen 20 times, reply 3,2 played 65%
eeeee
BBWeW
BWBee
WWeeE
AN
32B9.
eeeee pro open shape seen 20 times, reply 1,2 played 65%
eeeee
BWWeW
eBeee
eeeeW
AN
12B9.
eeeee pro edge shape seen 20 times, reply 1,5 played 100%
eeeee
Weeee
BWWeW
eBBeE
EN
15B9.
eeeee pro edge shape seen 20 times, reply 1,5 played 100%
eeeee
Weeee
BWWWe
eBBBW
EN
15B9.
eeeee pro edge shape seen 20 times, reply 1,2 played 95%
eeeee
WBeBe
WBeee
eWBBE
EN
12B9.
eeeee pro edge shape seen 20 times, reply 1,2 played 100%
eeeee
WBBee
eWWBB
eeeWE
EN
12B9.
eeeee pro edge shape seen 20 times, reply 1,2 played 75%
eeeee
WBBee
eWWBB
eeeWW
EN
12B9.
eeeee pro open shape seen 20 times, reply 4,4 played 65%
eeeeB
eeWee
eeeee
eWeeB
AN
44B9.
eeeee pro open shape seen 20 times, reply 3,2 played 40%
eeeeB
eeWee
eeeeW
WeeeE
AN
32B8.
eeeee pro open shape seen 20 times, reply 2,4 played 100%
eeeeB
eeWee
eeBWe
eBWeE
AN
24B9.
eeeee pro open shape seen 20 times, reply 4,3 played 40%
eeeeB
eeWeB
eeeBW
BeeBW
AN
43B8.
eeeee pro open shape seen 20 times, reply 3,2 played 45%
eeeeB
eeWBe
eeWWB
BeeeW
AN
32B8.
eeeee pro open shape seen 20 times, reply 2,4 played 50%
eeeeB
eeWBW
eeBWW
eWWBB
AN
24B9:42B8.
eeeee pro open shape seen 20 times, reply 4,2 played 100%
eeeeB
eeWBW
eBWBW
eeBWE
AN
42B9.
eeeee pro open shape seen 20 times, reply 5,4 played 75%
eeeeB
eeWWB
eWBBe
eWBeW
AN
54B9.
eeeee pro open shape seen 20 times, reply 3,2 played 80%
eeeeB
eBWee
eeeee
WeWeE
AN
32B9.
eeeee pro open shape seen 20 times, reply 3,2 played 45%
eeeeB
eBWee
eeWee
eeeeW
AN
32B8.
eeeee pro open shape seen 20 times, reply 3,2 played 75%
eeeeB
eBWee
eBWee
eeWeE
AN
32B9.
eeeee pro open shape seen 20 times, reply 3,2 played 70%
eeeeB
eBWee
WWeee
eeeeE
AN
32B9.
eeeee pro open shape seen 20 times, reply 3,2 played 95%
eeeeB
eBWeB
eeWee
eeeWE
AN
32B9.
eeeee pro open shape seen 20 times, reply 3,2 played 100%
eeeeB
eBWBe
eeWWB
eeeeE
AN
32B9.
eeeee pro open shape seen 20 times, reply 3,2 played 100%
eeeeB
eBWBe
eeWWW
WWeeE
AN
32B9.
eeeee pro open shape seen 20 times, reply 4,2 played 65%
eeeeB
eBWBW
WWeWW
eeeeE
AN
42B9.
eeeee pro edge shape seen 20 times, reply 2,2 played 95%
eeeeB
eWBee
eWBee
eeeeE
EN
22B9.
eeeee pro edge shape seen 20 times, reply 2,2 played 100%
eeeeB
eWBBe
eeWee
eeWBB
EN
22B9.
eeeee pro open shape seen 20 times, reply 4,2 played 100%
eeeeB
eWWBW
eeeWB
eeeeE
AN
42B9.
eeeee pro open shape seen 20 times, reply 3,2 played 45%
eeeeB
BeWee
eeeee
BeWeE
AN
32B8.
eeeee pro open shape seen 20 times, reply 3,2 played 45%
eeeeB
BeWee
eeeeB
eeWeE
AN
32B8.
eeeee pro open shape seen 20 times, reply 4,3 played 40%
eeeeB
BeWeB
eeeBW
eeeBW
AN
43B8.
eeeee pro open shape seen 20 times, reply 3,2 played 90%
eeeeB
BBWeB
WWeeB
eeeeE
AN
32B9.
eeeee pro open shape seen 20 times, reply 1,5 played 50%
eeeeB
BBWWW
WWeee
eeeeE
AN
15B9.
eeeee pro open shape seen 20 times, reply 3,4 played 65%
eeeeB
BWWee
eBeeW
eeeeE
AN
34B9.
eeeee pro open shape seen 20 times, reply 2,3 played 60%
eeeeB
WeWBe
eeBWW
eeeeE
AN
23B9.
eeeee pro open shape seen 20 times, reply 2,2 played 95%
eeeeB
WBWee
eWBeW
eeeeE
AN
22B9.
eeeee pro open shape seen 20 times, reply 4,4 played 65%
eeeeB
WWWee
eBBee
eeeeE
AN
44B9.
eeeee pro open shape seen 20 times, reply 2,3 played 50%
eeeeW
eeWee
eBWee
eBeeE
AN
23B9.
eeeee pro open shape seen 20 times, reply 3,4 played 65%
eeeeW
eeWeW
eeeBB
BeeeE
AN
34B9.
eeeee pro open shape seen 20 times, reply 2,3 played 60%
eeeeW
eeWeW
WeBWW
eeBWB
AN
23B9:15B8.
eeeee pro open shape seen 20 times, reply 4,2 played 90%
eeeeW
eeWBB
eeeWW
WeeeE
AN
42B9.
eeeee pro open shape seen 20 times, reply 4,2 played 80%
eeeeW
eeWBB
WeBWW
eeeeE
AN
42B9.
eeeee pro open shape seen 20 times, reply 2,5 played 40%
eeeeW
eeWWe
eBeBW
eeeBW
AN
25B8:15B8.
eeeee pro open shape seen 20 times, reply 4,3 played 50%
eeeeW
eBWee
eeeeB
eeeWE
AN
43B9.
eeeee pro open shape seen 20 times, reply 3,4 played 60%
eeeeW
eBWee
eeeBe
eWeeE
AN
34B9.
eeeee pro open shape seen 20 times, reply 2,2 played 70%
eeeeW
eBWee
BWeee
WWeeE
AN
22B9.
eeeee pro open shape seen 20 times, reply 2,4 played 70%
eeeeW
eBWeW
eeeWB
eeeeB
AN
24B9.
eeeee pro open shape seen 20 times, reply 4,2 played 100%
eeeeW
eBWBB
eeeWB
eeeeW
AN
42B9.
eeeee pro open shape seen 20 times, reply 2,4 played 50%
eeeeW
BeWeW
eeBeW
eeeeE
AN
24B9:23B9.
eeeee pro open shape seen 20 times, reply 4,5 played 50%
eeeeW
WeWBW
eeeWB
eeeeE
AN
45B9:42B8.
eeeee pro open shape seen 20 times, reply 2,2 played 100%
eeeeW
WBWee
BWeee
BeeeE
AN
22B9.
eeeee pro edge shape seen 20 times, reply 1,5 played 100%
eeeeW
WWWWB
BWBBB
eBBeE
EN
15B9.
eeeee pro open shape seen 20 times, reply 3,2 played 45%
eeeBe
eeWee
eeeWe
BeBeE
AN
32B8.
eeeee pro open shape seen 20 times, reply 1,2 played 40%
eeeBe
eeWee
eBWee
eBWeW
AN
12B8.
eeeee pro open shape seen 20 times, reply 2,3 played 60%
eeeBe
eeWee
eBWBB
eBBWW
AN
23B9.
eeeee pro open shape seen 20 times, reply 4,3 played 75%
eeeBe
eeWee
eWeBe
eeWeE
AN
43B9.
eeeee pro open shape seen 20 times, reply 3,5 played 85%
eeeBe
eeWee
eWBWW
eeeBB
AN
35B9.
eeeee pro open shape seen 20 times, reply 3,2 played 95%
eeeBe
eeWeB
eeWBe
WeeWB
AN
32B9.
eeeee pro open shape seen 20 times, reply 4,3 played 75%
eeeBe
eeWeW
eWBee
eeeeE
AN
43B9.
eeeee pro open shape seen 20 times, reply 2,3 played 80%
eeeBe
eeWBe
eWBWW
eeBeE
AN
23B9.
eeeee pro open shape seen 20 times, reply 5,3 played 60%
eeeBe
eeWWe
eWBBW
eeBWE
AN
53B9.
eeeee pro open shape seen 20 times, reply 5,1 played 45%
eeeBe
eeWWB
eeeBW
BeBeW
AN
51B8.
eeeee pro open shape seen 20 times, reply 3,2 played 80%
eeeBe
eeWWB
eWWBW
eeBBW
AN
32B9.
eeeee pro open shape seen 20 times, reply 3,2 played 65%
eeeBe
eeWWB
Beeee
eeeWW
AN
32B9.
eeeee pro open shape seen 20 times, reply 4,5 played 85%
eeeBe
eeWWB
BBBWB
eWWeE
AN
45B9.
eeeee pro open shape seen 20 times, reply 3,2 played 50%
eeeBe
eBWee
eWBee
eWeeE
AN
32B9.
eeeee pro open shape seen 20 times, reply 3,5 played 90%
eeeBe
eBWee
eWBWe
eeeeE
AN
35B9.
eeeee pro open shape seen 20 times, reply 3,2 played 65%
eeeBe
eBWee
BWWeW
eeeeE
AN
32B9.
eeeee pro open shape seen 20 times, reply 3,2 played 70%
eeeBe
eBWee
WeeWe
eeeeE
AN
32B9.
eeeee pro open shape seen 20 times, reply 3,2 played 75%
eeeBe
eBWee
WeWee
eeeeE
AN
32B9.
eeeee pro open shape seen 20 times, reply 3,2 played 100%
eeeBe
eBWWe
Beeee
BWWeE
AN
32B9.
eeeee pro edge shape seen 20 times, reply 2,2 played 50%
eeeBe
eWeee
eeeBe
eeeeE
EN
22B9.
eeeee pro edge shape seen 20 times, reply 2,5 played 90%
eeeBe
eWeee
eBWWe
eeBBE
EN
25B9.
eeeee pro edge shape seen 20 times, reply 2,2 played 80%
eeeBe
eWBee
eeWee
eeeeB
EN
22B9.
eeeee pro edge shape seen 20 times, reply 2,2 played 100%
eeeBe
eWBBe
eeWBW
eWeWE
EN
22B9.
eeeee pro edge shape seen 20 times, reply 5,3 played 90%
eeeBe
eWBWe
eBWBB
eWWWE
EN
53B9.
eeeee pro open shape seen 20 times, reply 4,3 played 85%
eeeBe
eWWee
eeeBe
eBeeE
AN
43B9.
eeeee pro open shape seen 20 times, reply 4,3 played 55%
eeeBe
BeWee
eeeeW
eeeeW
AN
43B9.
eeeee pro open shape seen 20 times, reply 4,3 played 60%
eeeBe
BeWee
eWeBe
eeeeE
AN
43B9.
eeeee pro open shape seen 20 times, reply 3,2 played 40%
eeeBe
BeWee
BeeeW
eeeeE
AN
32B8.
eeeee pro open shape seen 20 times, reply 3,2 played 100%
eeeBe
BeWWB
eeeBW
BeeeW
AN
32B9.
eeeee pro open shape seen 20 times, reply 3,2 played 95%
eeeBe
BBWee
eWWeW
eeeeE
AN
32B9.
eeeee pro open shape seen 20 times, reply 3,2 played 95%
eeeBe
BBWee
WWWBB
eeeeE
AN
32B9.
eeeee pro open shape seen 20 times, reply 3,2 played 95%
eeeBe
BBWWe
WWBee
eeeeE
AN
32B9.
eeeee pro open shape seen 20 times, reply 4,3 played 80%
eeeBe
WeWee
eeeee
WeBeB
AN
43B9.
eeeee pro open shape seen 20 times, reply 2,3 played 55%
eeeBe
WeWBW
eeBWe
eeeeE
AN
23B9.
eeeee pro edge shape seen 20 times, reply 2,2 played 90%
eeeBe
WBeee
eWBBe
WeWBE
EN
22B9.
eeeee pro open shape seen 20 times, reply 3,2 played 55%
eeeBB
eeWWB
BeeeW
eeeeW
AN
32B9.
eeeee pro open shape seen 20 times, reply 3,2 played 90%
eeeBB
eBWBW
eBWeW
eeWeE
AN
32B9.
eeeee pro open shape seen 20 times, reply 3,2 played 95%
eeeBB
eBWWB
eeWBW
eeeeE
AN
32B9.
eeeee pro edge shape seen 20 times, reply 2,2 played 95%
eeeBB
eWBeW
eBWWe
eeBeE
EN
22B9.
eeeee pro edge shape seen 20 times, reply 3,2 played 75%
eeeBB
eWBWB
eeeWB
eeeWW
EN
32B9.
eeeee pro open shape seen 20 times, reply 3,2 played 90%
eeeBB
BBWeW
eWWeW
eeeeE
AN
32B9.
eeeee pro open shape seen 20 times, reply 4,4 played 100%
eeeBW
eeWBe
eWBee
eWWBE
AN
44B9.
eeeee pro open shape seen 20 times, reply 5,1 played 70%
eeeBW
eeWWB
eeWBe
WeWBE
AN
51B9.
eeeee pro open shape seen 20 times, reply 3,2 played 60%
eeeBW
eeWWB
BeeBB
eeeeE
AN
32B9.
eeeee pro open shape seen 20 times, reply 5,1 played 60%
eeeBW
eeWWB
WeeeW
eeeeW
AN
51B9.
eeeee pro open shape seen 20 times, reply 4,3 played 60%
eeeWe
eeWee
eeBeB
BeeeE
AN
43B9.
eeeee pro open shape seen 20 times, reply 2,4 played 80%
eeeWe
eeWee
eeBWe
WeeeE
AN
24B9.
eeeee pro open shape seen 20 times, reply 2,5 played 45%
eeeWe
eeWee
eWBWe
eeBBB
AN
25B8.
eeeee pro open shape seen 20 times, reply 3,4 played 65%
eeeWe
eeWee
BeeBB
eeeeE
AN
34B9.
eeeee pro open shape seen 20 times, reply 5,3 played 100%
eeeWe
eeWBe
eeeWB
WWeWB
AN
53B9.
eeeee pro open shape seen 20 times, reply 3,2 played 75%
eeeWe
eeWBB
eeWee
WeeWB
AN
32B9.
eeeee pro open shape seen 20 times, reply 2,2 played 40%
eeeWe
eBWee
eeBWe
eeBWE
AN
22B8.
eeeee pro open shape seen 20 times, reply 3,2 played 80%
eeeWe
eBWBB
eeeWW
eeeeE
AN
32B9.
eeeee pro open shape seen 20 times, reply 2,2 played 50%
eeeWe
eBWWB
eeWBe
eeeBE
AN
22B9.
eeeee pro edge shape seen 20 times, reply 2,4 played 60%
eeeWe
eWeee
eeBBB
eeeWE
EN
24B9.
eeeee pro edge shape seen 20 times, reply 2,4 played 70%
eeeWe
eWeeB
eeBee
eeeeE
EN
24B9.
eeeee pro edge shape seen 20 times, reply 2,5 played 60%
eeeWe
eWWee
eBWBe
eeBWW
EN
25B9.
eeeee pro open shape seen 20 times, reply 4,4 played 85%
eeeWe
eWWBW
BWBeB
BWeBE
AN
44B9.
eeeee pro open shape seen 20 times, reply 2,5 played 80%
eeeWe
BeWee
eeWBe
eeBeE
AN
25B9.
eeeee pro open shape seen 20 times, reply 3,4 played 65%
eeeWe
BeWee
eBeBe
eeeeE
AN
34B9.
eeeee pro open shape seen 20 times, reply 5,3 played 90%
eeeWB
eeWBe
eeeWe
WeeeE
AN
53B9.
eeeee pro open shape seen 20 times, reply 4,4 played 70%
eeeWB
eeWBW
BeeeW
eeeeE
AN
44B9.
eeeee pro open shape seen 20 times, reply 4,4 played 80%
eeeWB
eBWBW
eeeee
eeeeW
AN
44B9.
eeeee pro open shape seen 20 times, reply 5,3 played 95%
eeeWB
eWWBe
eeeWB
eWeeE
AN
53B9.
eeeee pro open shape seen 20 times, reply 4,4 played 65%
eeeWB
WWWBe
WBBee
BeeeE
AN
44B9.
eeeee pro open shape seen 20 times, reply 3,4 played 60%
eeeWW
eeWBB
Beeee
BeeeE
AN
34B9.
eeeee pro open shape seen 20 times, reply 3,4 played 90%
eeeWW
eBWBe
eeeee
eeeBE
AN
34B9.
eeeee pro open shape seen 20 times, reply 2,3 played 75%
eeBee
eeWWe
eBBWe
BWWWE
AN
23B9.
eeeee pro open shape seen 20 times, reply 2,2 played 50%
eeBee
eBWeB
eeWee
eeeeE
AN
22B9.
eeeee pro edge shape seen 20 times, reply 3,3 played 60%
eeBee
eWeee
eeBeW
eeeBW
EN
33B9.
eeeee pro edge shape seen 20 times, reply 3,3 played 90%
eeBee
eWeBe
eeBWW
eeBWE
EN
33B9.
eeeee pro open shape seen 20 times, reply 4,3 played 50%
eeBee
eWWeB
eeeee
eeeBE
AN
43B9.
eeeee pro open shape seen 20 times, reply 4,2 played 55%
eeBee
eWWeB
eeeee
eeWeB
AN
42B9.
eeeee pro open shape seen 20 times, reply 2,2 played 65%
eeBee
eWWeW
eeeee
eBeeW
AN
22B9.
eeeee pro edge shape seen 20 times, reply 2,2 played 50%
eeBee
eWWBe
eeeWB
eeeWB
EN
22B9.
eeeee pro edge shape seen 20 times, reply 2,4 played 40%
eeBee
eWWBe
eeBWW
eeeBB
EN
24B8.
eeeee pro open shape seen 20 times, reply 5,4 played 60%
eeBee
eWWWe
eeWBe
eeWBE
AN
54B9.
eeeee pro open shape seen 20 times, reply 2,2 played 55%
eeBee
WeWeW
eeeee
eeeeW
AN
22B9.
eeeee pro open shape seen 20 times, reply 2,2 played 75%
eeBeB
eBWee
eBWeB
eWWeE
AN
22B9.
eeeee pro open shape seen 20 times, reply 2,2 played 40%
eeBeB
eBWeW
eWWee
eeeeE
AN
22B8:12B8.
eeeee pro edge shape seen 20 times, reply 3,3 played 85%
eeBeB
eWeee
eBeWe
eWWeE
EN
33B9.
eeeee pro open shape seen 20 times, reply 4,3 played 95%
eeBeB
eWWee
eeeee
eWeBB
AN
43B9.
eeeee pro edge shape seen 20 times, reply 2,2 played 60%
eeBeB
eWWBe
eeBWW
eeeBE
EN
22B9.
eeeee pro open shape seen 20 times, reply 4,2 played 100%
eeBeB
BeWBW
eeeWe
eeWeE
AN
42B9.
eeeee pro open shape seen 20 times, reply 1,4 played 45%
eeBeW
eBWWe
eWBee
eeeeE
AN
14B8.
eeeee pro edge shape seen 20 times, reply 2,5 played 95%
eeBeW
eWeee
eBWWe
eeBWE
EN
25B9.
eeeee pro edge shape seen 20 times, reply 2,4 played 40%
eeBBe
eWWWB
eeBBW
eeeeE
EN
24B8.
eeeee pro open shape seen 20 times, reply 2,2 played 100%
eeBBe
WBWWW
eWBee
eeeeE
AN
22B9.
eeeee pro open shape seen 20 times, reply 5,3 played 75%
eeBBB
eWWWe
eeeee
eeeeW
AN
53B9.
eeeee pro open shape seen 20 times, reply 2,2 played 90%
eeBBW
eBWWW
eeeee
BBWeE
AN
22B9.
eeeee pro open shape seen 20 times, reply 2,3 played 100%
eeBBW
WeWWB
WBBWe
eeeeE
AN
23B9.
eeeee pro open shape seen 20 times, reply 4,4 played 100%
eeBWe
eeWBW
eeeeB
BeeeB
AN
44B9.
eeeee pro open shape seen 20 times, reply 4,4 played 90%
eeBWe
eeWBW
WeeeB
eeeeE
AN
44B9.
eeeee pro open shape seen 20 times, reply 4,3 played 70%
eeBWe
eWWee
eeeBe
eeeeB
AN
43B9.
eeeee pro edge shape seen 20 times, reply 5,2 played 75%
eeBWe
eWWBB
eeBWW
eeBeE
EN
52B9.
eeeee pro edge shape seen 20 times, reply 2,2 played 100%
eeBWe
eWWBW
eeWBe
eWBBB
EN
22B9.
eeeee pro open shape seen 20 times, reply 5,3 played 45%
eeBWe
BBWBe
eWeWe
eeWeE
AN
53B8.
eeeee pro edge shape seen 20 times, reply 4,4 played 95%
eeWee
eWeee
eBWee
eBBWW
EN
44B9.
eeeee pro edge shape seen 20 times, reply 2,4 played 95%
eeWee
eWeeW
eeBBW
eeeWB
EN
24B9.
eeeee pro edge shape seen 20 times, reply 2,4 played 70%
eeWee
eWeWe
eeBee
eeeBE
EN
24B9.
eeeee pro edge shape seen 20 times, reply 2,4 played 90%
eeWee
eWeWe
eeBWe
eeBWE
EN
24B9.
eeeee pro edge shape seen 20 times, reply 2,4 played 55%
eeWee
eWeWe
eeBWe
eBeBW
EN
24B9:54B8.
eeeee pro edge shape seen 20 times, reply 4,2 played 75%
eeWee
eWBeB
eeWBe
eeWBE
EN
42B9.
eeeee pro edge shape seen 20 times, reply 2,4 played 40%
eeWee
eWBBe
eeeee
eWWWW
EN
24B8.
eeeee pro edge shape seen 20 times, reply 5,5 played 75%
eeWee
eWBBe
eWWBe
eWBWE
EN
55B9.
eeeee pro edge shape seen 20 times, reply 1,2 played 75%
eeWee
WBBee
eWBBB
eWWWB
EN
12B9.
eeeee pro edge shape seen 20 times, reply 4,3 played 100%
eeWBe
eWBeB
eeWeW
eeWeW
EN
43B9.
eeeee pro open shape seen 20 times, reply 4,1 played 65%
eeWBe
eWWWB
eBWWB
BeBWB
AN
41B9.
eeeee pro open shape seen 20 times, reply 4,1 played 60%
eeWBe
eWWWB
BBWWB
eWBBE
AN
41B9.
eeeee pro edge shape seen 20 times, reply 3,5 played 65%
eeWBB
eWWWB
eWBBe
eBeeE
EN
35B9.
eeeee pro edge shape seen 20 times, reply 2,4 played 100%
eeWWe
eWBee
eeeBe
eeBeE
EN
24B9.
eeeee pro edge shape seen 20 times, reply 2,4 played 45%
eeWWW
eWBBe
eeWeB
eeeWW
EN
24B8:22B8.
eeeee pro edge shape seen 20 times, reply 1,3 played 95%
eBeee
eWWWe
eBeee
eeBeB
EN
13B9.
eeeee pro open shape seen 20 times, reply 3,2 played 90%
eBeeB
eeWee
Weeee
eeeWE
AN
32B9.
eeeee pro open shape seen 20 times, reply 3,2 played 50%
eBeBe
eeWee
eBeWe
eeeWE
AN
32B9.
eeeee pro open shape seen 20 times, reply 2,3 played 50%
eBeBe
eeWee
eBeWe
BWeeE
AN
23B9.
eeeee pro open shape seen 20 times, reply 2,3 played 60%
eBeBe
eeWee
eBWeW
eBWeE
AN
23B9.
eeeee pro open shape seen 20 times, reply 3,5 played 55%
eBeBe
eeWee
eWBWe
eeeeE
AN
35B9.
eeeee pro open shape seen 20 times, reply 3,2 played 55%
eBeBB
eeWeW
WeWee
eBeeE
AN
32B9.
eeeee pro open shape seen 20 times, reply 2,3 played 100%
eBeWe
BeWee
WBeWe
WBeeE
AN
23B9.
eeeee pro edge shape seen 20 times, reply 4,2 played 55%
eBWee
eWeee
eeeWe
eeeWE
EN
42B9.
eeeee pro edge shape seen 20 times, reply 3,3 played 85%
eBWeW
eWeee
eeBee
eeeBE
EN
33B9.
eeeee pro open shape seen 20 times, reply 3,4 played 100%
eBWWB
eBWBB
WeeWW
eeeeE
AN
34B9.
eeeee pro corner shape seen 20 times, reply 4,2 played 45%
eWeee
eeWWB
eWBBB
eBeeE
CN
42B8:14B8.
eeeee pro corner shape seen 20 times, reply 3,3 played 60%
eWeee
eBeWe
eeeeW
eeBBW
CN
33B9.
eeeee pro corner shape seen 20 times, reply 5,5 played 45%
eWeee
eBWeW
eBWee
eeBeE
CN
55B8.
eeeee pro corner shape seen 20 times, reply 1,4 played 100%
eWeee
eBWWe
eWBeW
eBBeE
CN
14B9.
eeeee pro corner shape seen 20 times, reply 1,2 played 95%
eWeee
eBWWW
eBBWB
eeeBE
CN
12B9.
eeeee pro corner shape seen 20 times, reply 1,4 played 100%
eWeee
eBWWW
eWBeB
eBBeE
CN
14B9.
eeeee pro edge shape seen 20 times, reply 3,5 played 85%
eWeee
WeWee
eWBBe
eBeeB
EN
35B9.
eeeee pro open shape seen 20 times, reply 4,3 played 50%
eWeeB
BBWee
eeeee
BeeeE
AN
43B9.
eeeee pro edge shape seen 20 times, reply 3,4 played 90%
eWeBe
eWBee
eeeee
eeWeW
EN
34B9.
eeeee pro open shape seen 20 times, reply 4,4 played 100%
eWeWe
eeWBW
eeBeB
BeeeE
AN
44B9.
eeeee pro edge shape seen 20 times, reply 2,3 played 100%
eWeWe
WeWee
BWBBe
eBeeE
EN
23B9.
eeeee pro open shape seen 20 times, reply 3,4 played 100%
eWeWW
eeWBB
WBeee
WBeeE
AN
34B9.
eeeee pro corner shape seen 20 times, reply 3,4 played 100%
eWeWW
eBWBe
eeeBe
eBBeE
CN
34B9.
eeeee pro corner shape seen 20 times, reply 1,4 played 100%
eWeWW
eBWWB
eWBWB
eBBBW
CN
14B9.
eeeee pro edge shape seen 20 times, reply 5,5 played 90%
eWBee
eWWBe
eWBWW
eeBBE
EN
55B9.
eeeee pro edge shape seen 20 times, reply 1,4 played 80%
eWWee
WBBWW
eeeBW
eeBeB
EN
14B9.
eeeee pro open shape seen 20 times, reply 1,4 played 90%
BeeeW
WBWee
eWeee
WeeeE
AN
14B9.
eeeee pro open shape seen 20 times, reply 4,2 played 100%
BeBeB
BWWBW
eeWWe
BeeeE
AN
42B9.
eeeee pro corner shape seen 20 times, reply 2,1 played 60%
WBeee
eWBBe
eeWWW
eWeeE
CN
21B9:32B8.
eeeee pro corner shape seen 20 times, reply 2,1 played 65%
WBeee
eWBBe
eWWBe
eeWBE
CN
21B9.
eeeeB pro open shape seen 20 times, reply 2,4 played 40%
eeeee
eeWeW
eeBee
WeeeE
AN
24B8:23B8.
eeeeB pro open shape seen 20 times, reply 2,4 played 80%
eeeee
eeWWe
eeBee
WeeeE
AN
24B9.
eeeeB pro open shape seen 20 times, reply 4,3 played 70%
eeeeB
WeWeB
eeeBW
eeeBW
AN
43B9.
eeeeB pro edge shape seen 20 times, reply 2,4 played 40%
eeWee
eWBBe
eeWBe
eeWeE
EN
24B8:22B8.
eeeeB pro edge shape seen 20 times, reply 2,2 played 50%
eeWee
eWBBe
eeWBe
eeWBE
EN
22B9.
eeeeW pro open shape seen 20 times, reply 4,3 played 45%
eeeee
eeWee
eBWBe
WWBeE
AN
43B8.
eeeBe pro edge shape seen 20 times, reply 2,2 played 90%
eeeee
eWBee
eBWWe
eeBWE
EN
22B9.
eeeBe pro edge shape seen 20 times, reply 3,2 played 90%
eeeee
eWBee
eWBWe
eeWBB
EN
32B9.
eeeBe pro edge shape seen 20 times, reply 2,2 played 80%
eeeee
eWBBe
eWWeW
eeeWE
EN
22B9.
eeeBe pro edge shape seen 20 times, reply 2,2 played 95%
eeBee
eWBWe
eeWWe
eWeeE
EN
22B9.
eeeWe pro edge shape seen 20 times, reply 5,4 played 55%
eeeee
eWWee
eBBWe
eeWBB
EN
54B9.
eeeWe pro open shape seen 20 times, reply 4,4 played 100%
eeeWB
eeWWB
WWBee
BBeBE
AN
44B9.
eeeWe pro edge shape seen 20 times, reply 4,2 played 75%
eeBee
eWWBe
eeBWB
eeeWE
EN
42B9.
eeeWB pro open shape seen 20 times, reply 5,2 played 100%
eWWBe
WeWBB
BWWBW
WBBWW
AN
52B9.
eeBee pro edge shape seen 20 times, reply 5,3 played 100%
eBeBe
eWBWe
WeWee
eWeeE
EN
53B9.
eeBee pro edge shape seen 20 times, reply 4,2 played 85%
eBWee
eWeWe
eeeee
eeWeB
EN
42B9.
eeBee pro edge shape seen 20 times, reply 1,3 played 100%
eBWBe
eWWBe
eeWBe
eWBeE
EN
13B9.
eeBBe pro edge shape seen 20 times, reply 3,3 played 60%
eeeee
eWeee
eBWee
eBeWE
EN
33B9:22B8.
eeBBe pro edge shape seen 20 times, reply 1,3 played 100%
eBWBe
eWWBe
eeWBe
eWBBE
EN
13B9.
eeBBe pro edge shape seen 20 times, reply 3,4 played 55%
eWeee
eWBee
eeeee
eeWeE
EN
34B9:21B8.
eeBWe pro edge shape seen 20 times, reply 1,5 played 95%
eeBWe
eWBWe
eBWWe
eWBWE
EN
15B9.
eeWee pro edge shape seen 20 times, reply 2,2 played 95%
eeeee
eWBBe
eeWee
eeWBE
EN
22B9.
eeWee pro edge shape seen 20 times, reply 2,4 played 100%
eWBWe
WBBWe
eeBWe
eBWeE
EN
24B9.
eeWWe pro edge shape seen 20 times, reply 2,4 played 100%
eWBWe
WBBWe
eeBWe
eBWWE
EN
24B9.
eeWWB pro edge shape seen 20 times, reply 5,4 played 70%
eeWBe
eWWBe
eWBWe
eBBeE
EN
54B9.
eBWWe pro edge shape seen 20 times, reply 1,5 played 95%
eeBWe
eWBWe
eBWWe
eWBeE
EN
15B9.
eWBee pro edge shape seen 20 times, reply 1,5 played 100%
eeWBe
eWWBe
eBWBe
eWBeE
EN
15B9.
