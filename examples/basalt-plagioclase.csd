<?xml version="1.0"?>
<CSD_data>
<Granostereolab> 1.61 </Granostereolab>
<sample_data>
<name>basalt-plagioclase.csd</name>
<short>1</short>
<inter>3</inter>
<long>5</long>
<fabric>M</fabric>
<quality>10</quality>
<orientation>P</orientation>
<roundness>0</roundness>
<vesicle_correction>0</vesicle_correction>
</sample_data>
<scale>
<scale_type>log10</scale_type>
<scale_val>3</scale_val>
</scale>
<size1>
<area>307.6332818</area>
<data_type><col1>Box_Len</col1></data_type>
<data_type><col2></col2></data_type>
<outline>
<col1>0.0293 </col1>
<col2>0.0097 </col2>
<col3>0.0003 </col3>
<orient>20.1184 </orient>
<X>16.2465 </X>
<Y>7.3702 </Y>
</outline>
<outline>
<col1>0.7354 </col1>
<col2>0.4191 </col2>
<col3>0.1706 </col3>
<orient>83.5565 </orient>
<X>13.7753 </X>
<Y>15.0340 </Y>
</outline>
<outline>
<col1>0.1618 </col1>
<col2>0.0809 </col2>
<col3>0.0065 </col3>
<orient>100.7744 </orient>
<X>17.3392 </X>
<Y>5.5489 </Y>
</outline>
<outline>
<col1>0.3057 </col1>
<col2>0.1432 </col2>
<col3>0.0219 </col3>
<orient>26.3977 </orient>
<X>9.6885 </X>
<Y>8.8824 </Y>
</outline>
<outline>
<col1>0.5513 </col1>
<col2>0.1450 </col2>
<col3>0.0791 </col3>
<orient>3.6451 </orient>
<X>13.9691 </X>
<Y>6.9847 </Y>
</outline>
<outline>
<col1>0.4181 </col1>
<col2>0.2252 </col2>
<col3>0.0695 </col3>
<orient>124.0559 </orient>
<X>13.9022 </X>
<Y>8.2373 </Y>
</outline>
<outline>
<col1>0.4635 </col1>
<col2>0.1683 </col2>
<col3>0.0755 </col3>
<orient>29.2258 </orient>
<X>7.6514 </X>
<Y>17.1385 </Y>
</outline>
<outline>
<col1>0.7718 </col1>
<col2>0.2806 </col2>
<col3>0.1891 </col3>
<orient>114.1543 </orient>
<X>7.0216 </X>
<Y>12.6383 </Y>
</outline>
<outline>
<col1>0.1066 </col1>
<col2>0.0077 </col2>
<col3>0.0004 </col3>
<orient>39.2084 </orient>
<X>14.2239 </X>
<Y>0.7050 </Y>
</outline>
<outline>
<col1>0.2256 </col1>
<col2>0.0816 </col2>
<col3>0.0181 </col3>
<orient>4.2291 </orient>
<X>16.6596 </X>
<Y>4.8194 </Y>
</outline>
<outline>
<col1>1.3049 </col1>
<col2>0.5315 </col2>
<col3>0.4323 </col3>
<orient>103.8455 </orient>
<X>1.3155 </X>
<Y>1.9385 </Y>
</outline>
<outline>
<col1>0.4749 </col1>
<col2>0.0939 </col2>
<col3>0.0442 </col3>
<orient>45.7798 </orient>
<X>12.9784 </X>
<Y>9.6289 </Y>
</outline>
<outline>
<col1>0.0200 </col1>
<col2>0.0108 </col2>
<col3>0.0001 </col3>
<orient>36.6997 </orient>
<X>12.2086 </X>
<Y>9.0393 </Y>
</outline>
<outline>
<col1>0.1864 </col1>
<col2>0.1205 </col2>
<col3>0.0112 </col3>
<orient>146.4280 </orient>
<X>5.5928 </X>
<Y>1.8804 </Y>
</outline>
<outline>
<col1>0.5743 </col1>
<col2>0.1989 </col2>
<col3>0.1104 </col3>
<orient>155.4526 </orient>
<X>3.8237 </X>
<Y>12.7186 </Y>
</outline>
<outline>
<col1>1.9736 </col1>
<col2>0.4658 </col2>
<col3>0.8842 </col3>
<orient>57.0907 </orient>
<X>5.2790 </X>
<Y>6.1630 </Y>
</outline>
<outline>
<col1>0.0930 </col1>
<col2>0.0449 </col2>
<col3>0.0030 </col3>
<orient>110.6852 </orient>
<X>10.9661 </X>
<Y>9.1825 </Y>
</outline>
<outline>
<col1>0.9629 </col1>
<col2>0.2776 </col2>
<col3>0.2409 </col3>
<orient>152.7652 </orient>
<X>9.3607 </X>
<Y>12.2321 </Y>
</outline>
<outline>
<col1>0.5650 </col1>
<col2>0.1827 </col2>
<col3>0.1002 </col3>
<orient>83.1572 </orient>
<X>16.1793 </X>
<Y>3.0479 </Y>
</outline>
<outline>
<col1>1.8766 </col1>
<col2>0.5260 </col2>
<col3>0.8122 </col3>
<orient>36.4600 </orient>
<X>7.8537 </X>
<Y>14.1756 </Y>
</outline>
<outline>
<col1>1.2659 </col1>
<col2>0.3330 </col2>
<col3>0.3631 </col3>
<orient>121.7536 </orient>
<X>5.5018 </X>
<Y>4.3936 </Y>
</outline>
<outline>
<col1>0.2663 </col1>
<col2>0.0671 </col2>
<col3>0.0166 </col3>
<orient>104.4134 </orient>
<X>10.4445 </X>
<Y>11.3689 </Y>
</outline>
<outline>
<col1>0.3550 </col1>
<col2>0.1831 </col2>
<col3>0.0325 </col3>
<orient>13.3333 </orient>
<X>9.1481 </X>
<Y>0.0030 </Y>
</outline>
<outline>
<col1>0.1733 </col1>
<col2>0.0838 </col2>
<col3>0.0073 </col3>
<orient>73.4867 </orient>
<X>9.7156 </X>
<Y>0.6200 </Y>
</outline>
<outline>
<col1>0.0266 </col1>
<col2>0.0227 </col2>
<col3>0.0003 </col3>
<orient>172.6367 </orient>
<X>12.3808 </X>
<Y>7.4307 </Y>
</outline>
<outline>
<col1>0.8348 </col1>
<col2>0.3418 </col2>
<col3>0.2599 </col3>
<orient>106.4888 </orient>
<X>8.3884 </X>
<Y>11.4527 </Y>
</outline>
<outline>
<col1>0.5633 </col1>
<col2>0.2188 </col2>
<col3>0.1166 </col3>
<orient>61.7833 </orient>
<X>16.7007 </X>
<Y>10.9166 </Y>
</outline>
<outline>
<col1>0.2018 </col1>
<col2>0.1328 </col2>
<col3>0.0181 </col3>
<orient>21.3402 </orient>
<X>3.0853 </X>
<Y>11.6558 </Y>
</outline>
<outline>
<col1>0.5267 </col1>
<col2>0.2823 </col2>
<col3>0.0930 </col3>
<orient>28.5155 </orient>
<X>5.2459 </X>
<Y>3.1008 </Y>
</outline>
<outline>
<col1>0.6038 </col1>
<col2>0.1520 </col2>
<col3>0.0459 </col3>
<orient>128.3109 </orient>
<X>5.6192 </X>
<Y>5.4561 </Y>
</outline>
<outline>
<col1>0.1808 </col1>
<col2>0.0604 </col2>
<col3>0.0109 </col3>
<orient>85.1145 </orient>
<X>11.1678 </X>
<Y>10.0792 </Y>
</outline>
<outline>
<col1>0.8728 </col1>
<col2>0.1680 </col2>
<col3>0.1448 </col3>
<orient>81.2373 </orient>
<X>10.2937 </X>
<Y>15.8320 </Y>
</outline>
<outline>
<col1>0.7924 </col1>
<col2>0.2331 </col2>
<col3>0.1762 </col3>
<orient>34.4402 </orient>
<X>14.3247 </X>
<Y>3.8916 </Y>
</outline>
<outline>
<col1>0.8003 </col1>
<col2>0.1801 </col2>
<col3>0.1252 </col3>
<orient>179.0178 </orient>
<X>7.3374 </X>
<Y>9.5483 </Y>
</outline>
<outline>
<col1>0.3720 </col1>
<col2>0.0974 </col2>
<col3>0.0345 </col3>
<orient>123.2536 </orient>
<X>15.7332 </X>
<Y>3.9225 </Y>
</outline>
<outline>
<col1>0.2528 </col1>
<col2>0.0780 </col2>
<col3>0.0197 </col3>
<orient>32.6706 </orient>
<X>10.0354 </X>
<Y>6.5657 </Y>
</outline>
<outline>
<col1>0.7545 </col1>
<col2>0.3210 </col2>
<col3>0.1211 </col3>
<orient>30.5559 </orient>
<X>8.9439 </X>
<Y>7.6120 </Y>
</outline>
<outline>
<col1>0.8381 </col1>
<col2>0.2590 </col2>
<col3>0.2045 </col3>
<orient>130.4571 </orient>
<X>15.2156 </X>
<Y>7.7306 </Y>
</outline>
<outline>
<col1>0.1227 </col1>
<col2>0.0617 </col2>
<col3>0.0064 </col3>
<orient>106.7999 </orient>
<X>1.8857 </X>
<Y>6.0721 </Y>
</outline>
<outline>
<col1>0.1348 </col1>
<col2>0.1137 </col2>
<col3>0.0152 </col3>
<orient>144.2516 </orient>
<X>15.7880 </X>
<Y>8.6744 </Y>
</outline>
<outline>
<col1>0.8564 </col1>
<col2>0.2378 </col2>
<col3>0.1661 </col3>
<orient>52.7398 </orient>
<X>16.6639 </X>
<Y>8.4917 </Y>
</outline>
<outline>
<col1>0.5479 </col1>
<col2>0.1807 </col2>
<col3>0.0900 </col3>
<orient>92.2807 </orient>
<X>10.3487 </X>
<Y>11.8979 </Y>
</outline>
<outline>
<col1>0.2125 </col1>
<col2>0.0430 </col2>
<col3>0.0091 </col3>
<orient>129.4183 </orient>
<X>17.4303 </X>
<Y>15.1056 </Y>
</outline>
<outline>
<col1>0.3207 </col1>
<col2>0.0843 </col2>
<col3>0.0260 </col3>
<orient>174.7574 </orient>
<X>14.4344 </X>
<Y>12.1628 </Y>
</outline>
<outline>
<col1>0.1225 </col1>
<col2>0.0863 </col2>
<col3>0.0053 </col3>
<orient>36.4863 </orient>
<X>0.4907 </X>
<Y>2.9595 </Y>
</outline>
<outline>
<col1>0.2540 </col1>
<col2>0.1067 </col2>
<col3>0.0253 </col3>
<orient>30.7624 </orient>
<X>2.1223 </X>
<Y>12.9136 </Y>
</outline>
<outline>
<col1>0.0343 </col1>
<col2>0.0328 </col2>
<col3>0.0006 </col3>
<orient>119.3281 </orient>
<X>13.8845 </X>
<Y>13.8976 </Y>
</outline>
<outline>
<col1>0.2482 </col1>
<col2>0.0884 </col2>
<col3>0.0180 </col3>
<orient>62.6251 </orient>
<X>4.8809 </X>
<Y>4.3559 </Y>
</outline>
<outline>
<col1>0.0255 </col1>
<col2>0.0141 </col2>
<col3>0.0002 </col3>
<orient>50.4341 </orient>
<X>13.4683 </X>
<Y>4.5443 </Y>
</outline>
<outline>
<col1>0.7241 </col1>
<col2>0.1435 </col2>
<col3>0.1031 </col3>
<orient>108.7321 </orient>
<X>12.4527 </X>
<Y>2.0534 </Y>
</outline>
<outline>
<col1>0.3140 </col1>
<col2>0.0716 </col2>
<col3>0.0222 </col3>
<orient>169.5972 </orient>
<X>2.4032 </X>
<Y>13.6858 </Y>
</outline>
<outline>
<col1>0.0770 </col1>
<col2>0.0571 </col2>
<col3>0.0022 </col3>
<orient>91.3471 </orient>
<X>1.0482 </X>
<Y>2.9550 </Y>
</outline>
<outline>
<col1>0.0481 </col1>
<col2>0.0219 </col2>
<col3>0.0005 </col3>
<orient>24.7169 </orient>
<X>10.4402 </X>
<Y>15.7238 </Y>
</outline>
<outline>
<col1>1.2772 </col1>
<col2>0.2919 </col2>
<col3>0.3515 </col3>
<orient>38.1293 </orient>
<X>14.0540 </X>
<Y>17.1313 </Y>
</outline>
<outline>
<col1>0.8135 </col1>
<col2>0.1852 </col2>
<col3>0.1317 </col3>
<orient>41.2605 </orient>
<X>2.6651 </X>
<Y>12.6560 </Y>
</outline>
<outline>
<col1>1.2763 </col1>
<col2>0.4559 </col2>
<col3>0.4169 </col3>
<orient>168.5412 </orient>
<X>16.4869 </X>
<Y>11.8448 </Y>
</outline>
<outline>
<col1>0.2295 </col1>
<col2>0.0995 </col2>
<col3>0.0187 </col3>
<orient>55.2843 </orient>
<X>1.9169 </X>
<Y>1.2632 </Y>
</outline>
<outline>
<col1>0.1570 </col1>
<col2>0.0877 </col2>
<col3>0.0069 </col3>
<orient>162.8785 </orient>
<X>9.6727 </X>
<Y>6.1463 </Y>
</outline>
<outline>
<col1>0.4832 </col1>
<col2>0.0908 </col2>
<col3>0.0438 </col3>
<orient>123.4434 </orient>
<X>10.0585 </X>
<Y>11.9581 </Y>
</outline>
<outline>
<col1>0.0816 </col1>
<col2>0.0786 </col2>
<col3>0.0032 </col3>
<orient>98.1294 </orient>
<X>16.9246 </X>
<Y>0.6312 </Y>
</outline>
<outline>
<col1>0.1335 </col1>
<col2>0.0862 </col2>
<col3>0.0085 </col3>
<orient>135.1664 </orient>
<X>15.3088 </X>
<Y>3.8090 </Y>
</outline>
<outline>
<col1>0.0655 </col1>
<col2>0.0225 </col2>
<col3>0.0015 </col3>
<orient>107.4950 </orient>
<X>16.4544 </X>
<Y>8.2225 </Y>
</outline>
<outline>
<col1>0.3959 </col1>
<col2>0.1073 </col2>
<col3>0.0318 </col3>
<orient>131.8604 </orient>
<X>11.3147 </X>
<Y>6.9341 </Y>
</outline>
<outline>
<col1>0.9983 </col1>
<col2>0.2186 </col2>
<col3>0.1833 </col3>
<orient>5.9599 </orient>
<X>4.5823 </X>
<Y>2.7806 </Y>
</outline>
<outline>
<col1>0.3642 </col1>
<col2>0.2126 </col2>
<col3>0.0387 </col3>
<orient>143.3603 </orient>
<X>10.3599 </X>
<Y>3.6768 </Y>
</outline>
<outline>
<col1>0.0789 </col1>
<col2>0.0702 </col2>
<col3>0.0054 </col3>
<orient>159.1317 </orient>
<X>3.3451 </X>
<Y>10.1156 </Y>
</outline>
<outline>
<col1>0.5548 </col1>
<col2>0.2233 </col2>
<col3>0.0890 </col3>
<orient>31.5357 </orient>
<X>4.4407 </X>
<Y>0.4380 </Y>
</outline>
<outline>
<col1>0.5569 </col1>
<col2>0.2311 </col2>
<col3>0.0871 </col3>
<orient>4.0088 </orient>
<X>6.6153 </X>
<Y>10.1708 </Y>
</outline>
<outline>
<col1>0.1626 </col1>
<col2>0.0460 </col2>
<col3>0.0037 </col3>
<orient>104.5048 </orient>
<X>14.7221 </X>
<Y>8.6575 </Y>
</outline>
<outline>
<col1>0.1434 </col1>
<col2>0.0558 </col2>
<col3>0.0071 </col3>
<orient>155.2449 </orient>
<X>15.9023 </X>
<Y>9.1694 </Y>
</outline>
<outline>
<col1>0.7249 </col1>
<col2>0.1499 </col2>
<col3>0.1066 </col3>
<orient>158.5179 </orient>
<X>4.7757 </X>
<Y>11.4855 </Y>
</outline>
<outline>
<col1>0.3072 </col1>
<col2>0.0929 </col2>
<col3>0.0273 </col3>
<orient>120.3545 </orient>
<X>15.5983 </X>
<Y>2.3667 </Y>
</outline>
<outline>
<col1>0.0337 </col1>
<col2>0.0301 </col2>
<col3>0.0006 </col3>
<orient>92.1910 </orient>
<X>10.5695 </X>
<Y>4.3402 </Y>
</outline>
<outline>
<col1>0.0470 </col1>
<col2>0.0173 </col2>
<col3>0.0004 </col3>
<orient>45.0144 </orient>
<X>6.6913 </X>
<Y>5.4685 </Y>
</outline>
<outline>
<col1>1.6858 </col1>
<col2>0.3670 </col2>
<col3>0.5216 </col3>
<orient>71.6786 </orient>
<X>13.4942 </X>
<Y>2.4641 </Y>
</outline>
<outline>
<col1>0.1158 </col1>
<col2>0.0745 </col2>
<col3>0.0043 </col3>
<orient>175.9350 </orient>
<X>2.2972 </X>
<Y>9.1275 </Y>
</outline>
<outline>
<col1>0.3611 </col1>
<col2>0.0551 </col2>
<col3>0.0151 </col3>
<orient>62.7509 </orient>
<X>3.8149 </X>
<Y>0.6774 </Y>
</outline>
<outline>
<col1>0.4295 </col1>
<col2>0.1674 </col2>
<col3>0.0701 </col3>
<orient>42.5574 </orient>
<X>9.4810 </X>
<Y>7.5346 </Y>
</outline>
<outline>
<col1>0.4829 </col1>
<col2>0.1295 </col2>
<col3>0.0514 </col3>
<orient>102.0562 </orient>
<X>8.8094 </X>
<Y>15.0280 </Y>
</outline>
<outline>
<col1>0.4069 </col1>
<col2>0.0815 </col2>
<col3>0.0331 </col3>
<orient>170.9547 </orient>
<X>0.6941 </X>
<Y>7.8201 </Y>
</outline>
<outline>
<col1>0.6145 </col1>
<col2>0.1527 </col2>
<col3>0.0936 </col3>
<orient>76.3447 </orient>
<X>11.1286 </X>
<Y>15.2829 </Y>
</outline>
<outline>
<col1>1.8976 </col1>
<col2>0.5786 </col2>
<col3>1.0472 </col3>
<orient>110.2677 </orient>
<X>12.5618 </X>
<Y>16.2213 </Y>
</outline>
<outline>
<col1>0.3255 </col1>
<col2>0.0675 </col2>
<col3>0.0202 </col3>
<orient>81.5394 </orient>
<X>14.8395 </X>
<Y>4.7393 </Y>
</outline>
<outline>
<col1>0.1504 </col1>
<col2>0.0502 </col2>
<col3>0.0071 </col3>
<orient>132.6086 </orient>
<X>11.8325 </X>
<Y>15.5442 </Y>
</outline>
<outline>
<col1>0.2497 </col1>
<col2>0.0602 </col2>
<col3>0.0137 </col3>
<orient>33.6551 </orient>
<X>3.8840 </X>
<Y>3.5327 </Y>
</outline>
<outline>
<col1>0.6623 </col1>
<col2>0.2031 </col2>
<col3>0.1117 </col3>
<orient>84.7634 </orient>
<X>1.5542 </X>
<Y>13.3701 </Y>
</outline>
<outline>
<col1>0.4508 </col1>
<col2>0.2389 </col2>
<col3>0.0661 </col3>
<orient>162.2502 </orient>
<X>17.4212 </X>
<Y>3.5239 </Y>
</outline>
<outline>
<col1>0.8603 </col1>
<col2>0.1737 </col2>
<col3>0.1493 </col3>
<orient>130.2224 </orient>
<X>17.3558 </X>
<Y>14.4198 </Y>
</outline>
<outline>
<col1>0.9586 </col1>
<col2>0.1779 </col2>
<col3>0.1662 </col3>
<orient>133.4862 </orient>
<X>8.6909 </X>
<Y>10.3296 </Y>
</outline>
<outline>
<col1>0.2692 </col1>
<col2>0.0844 </col2>
<col3>0.0227 </col3>
<orient>4.2364 </orient>
<X>7.7729 </X>
<Y>6.6723 </Y>
</outline>
<outline>
<col1>0.5057 </col1>
<col2>0.1210 </col2>
<col3>0.0611 </col3>
<orient>169.8387 </orient>
<X>10.5762 </X>
<Y>17.0721 </Y>
</outline>
<outline>
<col1>0.4670 </col1>
<col2>0.2636 </col2>
<col3>0.0628 </col3>
<orient>141.9744 </orient>
<X>4.1136 </X>
<Y>0.7610 </Y>
</outline>
<outline>
<col1>0.2087 </col1>
<col2>0.1242 </col2>
<col3>0.0174 </col3>
<orient>110.2192 </orient>
<X>12.4705 </X>
<Y>6.1806 </Y>
</outline>
<outline>
<col1>0.2399 </col1>
<col2>0.0964 </col2>
<col3>0.0201 </col3>
<orient>94.8137 </orient>
<X>3.2360 </X>
<Y>2.0457 </Y>
</outline>
<outline>
<col1>0.3323 </col1>
<col2>0.1033 </col2>
<col3>0.0326 </col3>
<orient>157.2142 </orient>
<X>2.7632 </X>
<Y>2.1559 </Y>
</outline>
<outline>
<col1>0.7977 </col1>
<col2>0.2941 </col2>
<col3>0.1717 </col3>
<orient>142.6824 </orient>
<X>10.0027 </X>
<Y>13.3079 </Y>
</outline>
<outline>
<col1>0.0781 </col1>
<col2>0.0524 </col2>
<col3>0.0034 </col3>
<orient>169.5440 </orient>
<X>3.2124 </X>
<Y>10.9727 </Y>
</outline>
<outline>
<col1>0.2563 </col1>
<col2>0.0953 </col2>
<col3>0.0122 </col3>
<orient>119.1178 </orient>
<X>13.8875 </X>
<Y>3.6930 </Y>
</outline>
<outline>
<col1>0.4324 </col1>
<col2>0.2989 </col2>
<col3>0.1225 </col3>
<orient>158.7640 </orient>
<X>17.0921 </X>
<Y>8.5384 </Y>
</outline>
<outline>
<col1>0.7972 </col1>
<col2>0.1800 </col2>
<col3>0.1156 </col3>
<orient>70.0480 </orient>
<X>5.4269 </X>
<Y>1.9586 </Y>
</outline>
<outline>
<col1>1.3653 </col1>
<col2>0.3002 </col2>
<col3>0.3969 </col3>
<orient>154.4049 </orient>
<X>3.4399 </X>
<Y>1.3358 </Y>
</outline>
<outline>
<col1>0.1434 </col1>
<col2>0.0388 </col2>
<col3>0.0028 </col3>
<orient>76.0576 </orient>
<X>7.1009 </X>
<Y>15.7295 </Y>
</outline>
<outline>
<col1>0.7777 </col1>
<col2>0.2526 </col2>
<col3>0.1678 </col3>
<orient>28.6820 </orient>
<X>5.1614 </X>
<Y>10.8520 </Y>
</outline>
<outline>
<col1>0.1035 </col1>
<col2>0.0459 </col2>
<col3>0.0045 </col3>
<orient>115.8950 </orient>
<X>1.8918 </X>
<Y>13.7364 </Y>
</outline>
<outline>
<col1>0.2495 </col1>
<col2>0.1669 </col2>
<col3>0.0211 </col3>
<orient>65.4038 </orient>
<X>5.1319 </X>
<Y>4.2902 </Y>
</outline>
<outline>
<col1>0.0397 </col1>
<col2>0.0133 </col2>
<col3>0.0005 </col3>
<orient>152.8950 </orient>
<X>12.8027 </X>
<Y>5.8681 </Y>
</outline>
<outline>
<col1>0.5195 </col1>
<col2>0.1938 </col2>
<col3>0.0593 </col3>
<orient>34.0988 </orient>
<X>4.3555 </X>
<Y>2.2991 </Y>
</outline>
<outline>
<col1>0.8391 </col1>
<col2>0.2374 </col2>
<col3>0.1645 </col3>
<orient>166.7276 </orient>
<X>7.1706 </X>
<Y>2.7547 </Y>
</outline>
<outline>
<col1>0.3561 </col1>
<col2>0.1563 </col2>
<col3>0.0554 </col3>
<orient>10.4873 </orient>
<X>2.0360 </X>
<Y>8.7206 </Y>
</outline>
<outline>
<col1>0.7304 </col1>
<col2>0.2457 </col2>
<col3>0.1578 </col3>
<orient>177.0193 </orient>
<X>1.5656 </X>
<Y>17.4218 </Y>
</outline>
<outline>
<col1>0.0498 </col1>
<col2>0.0391 </col2>
<col3>0.0010 </col3>
<orient>108.7001 </orient>
<X>15.9577 </X>
<Y>12.2425 </Y>
</outline>
<outline>
<col1>1.2580 </col1>
<col2>0.2505 </col2>
<col3>0.3126 </col3>
<orient>84.7402 </orient>
<X>12.5475 </X>
<Y>11.8906 </Y>
</outline>
<outline>
<col1>1.5561 </col1>
<col2>0.3547 </col2>
<col3>0.5344 </col3>
<orient>121.1603 </orient>
<X>3.5161 </X>
<Y>8.5219 </Y>
</outline>
<outline>
<col1>0.5118 </col1>
<col2>0.2820 </col2>
<col3>0.0959 </col3>
<orient>139.9853 </orient>
<X>10.2155 </X>
<Y>11.2451 </Y>
</outline>
<outline>
<col1>0.1628 </col1>
<col2>0.0986 </col2>
<col3>0.0080 </col3>
<orient>52.2197 </orient>
<X>15.6359 </X>
<Y>14.9807 </Y>
</outline>
<outline>
<col1>0.9479 </col1>
<col2>0.2402 </col2>
<col3>0.2237 </col3>
<orient>141.6451 </orient>
<X>3.3433 </X>
<Y>6.8169 </Y>
</outline>
<outline>
<col1>0.4017 </col1>
<col2>0.2942 </col2>
<col3>0.1119 </col3>
<orient>179.1195 </orient>
<X>6.0194 </X>
<Y>17.4540 </Y>
</outline>
<outline>
<col1>1.2918 </col1>
<col2>0.4837 </col2>
<col3>0.5124 </col3>
<orient>43.9928 </orient>
<X>15.6748 </X>
<Y>14.6260 </Y>
</outline>
<outline>
<col1>1.1892 </col1>
<col2>0.3317 </col2>
<col3>0.3575 </col3>
<orient>168.2809 </orient>
<X>14.4125 </X>
<Y>14.0354 </Y>
</outline>
<outline>
<col1>0.2511 </col1>
<col2>0.0818 </col2>
<col3>0.0173 </col3>
<orient>62.7795 </orient>
<X>6.7464 </X>
<Y>5.1023 </Y>
</outline>
<outline>
<col1>0.1847 </col1>
<col2>0.0501 </col2>
<col3>0.0087 </col3>
<orient>44.5349 </orient>
<X>7.8953 </X>
<Y>16.0491 </Y>
</outline>
<outline>
<col1>0.2097 </col1>
<col2>0.1215 </col2>
<col3>0.0127 </col3>
<orient>103.1699 </orient>
<X>10.3217 </X>
<Y>7.8629 </Y>
</outline>
<outline>
<col1>0.1442 </col1>
<col2>0.0766 </col2>
<col3>0.0059 </col3>
<orient>131.4221 </orient>
<X>9.1792 </X>
<Y>6.2815 </Y>
</outline>
<outline>
<col1>1.0199 </col1>
<col2>0.7931 </col2>
<col3>0.8048 </col3>
<orient>108.0515 </orient>
<X>16.4733 </X>
<Y>12.3525 </Y>
</outline>
<outline>
<col1>0.1798 </col1>
<col2>0.0571 </col2>
<col3>0.0101 </col3>
<orient>150.2721 </orient>
<X>15.1880 </X>
<Y>0.0686 </Y>
</outline>
<outline>
<col1>0.0005 </col1>
<col2>0.0003 </col2>
<col3>0.0000 </col3>
<orient>166.2737 </orient>
<X>3.7454 </X>
<Y>6.9659 </Y>
</outline>
<outline>
<col1>0.2858 </col1>
<col2>0.2056 </col2>
<col3>0.0294 </col3>
<orient>149.8733 </orient>
<X>13.6499 </X>
<Y>3.0007 </Y>
</outline>
<outline>
<col1>0.0027 </col1>
<col2>0.0006 </col2>
<col3>0.0000 </col3>
<orient>100.0240 </orient>
<X>11.7268 </X>
<Y>12.3352 </Y>
</outline>
<outline>
<col1>0.9073 </col1>
<col2>0.2507 </col2>
<col3>0.2211 </col3>
<orient>107.3243 </orient>
<X>0.5093 </X>
<Y>1.6804 </Y>
</outline>
<outline>
<col1>0.5749 </col1>
<col2>0.2155 </col2>
<col3>0.0846 </col3>
<orient>154.5512 </orient>
<X>16.3228 </X>
<Y>11.2465 </Y>
</outline>
<outline>
<col1>1.1853 </col1>
<col2>0.4155 </col2>
<col3>0.3805 </col3>
<orient>30.1190 </orient>
<X>13.9192 </X>
<Y>9.0709 </Y>
</outline>
<outline>
<col1>0.9060 </col1>
<col2>0.2897 </col2>
<col3>0.2303 </col3>
<orient>0.2878 </orient>
<X>6.2974 </X>
<Y>17.0476 </Y>
</outline>
<outline>
<col1>1.0115 </col1>
<col2>0.2020 </col2>
<col3>0.2034 </col3>
<orient>120.6505 </orient>
<X>5.3357 </X>
<Y>0.4255 </Y>
</outline>
<outline>
<col1>0.3539 </col1>
<col2>0.2302 </col2>
<col3>0.0495 </col3>
<orient>55.9868 </orient>
<X>1.8500 </X>
<Y>5.7931 </Y>
</outline>
<outline>
<col1>0.5390 </col1>
<col2>0.1801 </col2>
<col3>0.0970 </col3>
<orient>88.5480 </orient>
<X>4.8557 </X>
<Y>6.9963 </Y>
</outline>
<outline>
<col1>0.1362 </col1>
<col2>0.0500 </col2>
<col3>0.0067 </col3>
<orient>62.3281 </orient>
<X>13.2292 </X>
<Y>8.2565 </Y>
</outline>
<outline>
<col1>0.8112 </col1>
<col2>0.2676 </col2>
<col3>0.1230 </col3>
<orient>119.2567 </orient>
<X>2.3243 </X>
<Y>10.3782 </Y>
</outline>
<outline>
<col1>0.5621 </col1>
<col2>0.2486 </col2>
<col3>0.1032 </col3>
<orient>21.8043 </orient>
<X>15.0560 </X>
<Y>3.7199 </Y>
</outline>
<outline>
<col1>0.6388 </col1>
<col2>0.1960 </col2>
<col3>0.1217 </col3>
<orient>146.8250 </orient>
<X>8.6960 </X>
<Y>6.2964 </Y>
</outline>
<outline>
<col1>0.3669 </col1>
<col2>0.3199 </col2>
<col3>0.1056 </col3>
<orient>127.3172 </orient>
<X>16.1439 </X>
<Y>1.3965 </Y>
</outline>
<outline>
<col1>0.0542 </col1>
<col2>0.0248 </col2>
<col3>0.0012 </col3>
<orient>95.4708 </orient>
<X>15.7409 </X>
<Y>15.5961 </Y>
</outline>
<outline>
<col1>0.9821 </col1>
<col2>0.3531 </col2>
<col3>0.2669 </col3>
<orient>2.4702 </orient>
<X>0.9834 </X>
<Y>16.3269 </Y>
</outline>
<outline>
<col1>0.5866 </col1>
<col2>0.2936 </col2>
<col3>0.1499 </col3>
<orient>148.4695 </orient>
<X>9.3037 </X>
<Y>12.6273 </Y>
</outline>
<outline>
<col1>0.1250 </col1>
<col2>0.1192 </col2>
<col3>0.0074 </col3>
<orient>162.7279 </orient>
<X>15.6101 </X>
<Y>5.7986 </Y>
</outline>
<outline>
<col1>0.5001 </col1>
<col2>0.1819 </col2>
<col3>0.0869 </col3>
<orient>22.4020 </orient>
<X>16.4356 </X>
<Y>12.9100 </Y>
</outline>
<outline>
<col1>1.1864 </col1>
<col2>0.4012 </col2>
<col3>0.4713 </col3>
<orient>4.7861 </orient>
<X>7.9136 </X>
<Y>5.2934 </Y>
</outline>
<outline>
<col1>0.8043 </col1>
<col2>0.2723 </col2>
<col3>0.1848 </col3>
<orient>169.3104 </orient>
<X>7.1651 </X>
<Y>6.5084 </Y>
</outline>
<outline>
<col1>0.2400 </col1>
<col2>0.0783 </col2>
<col3>0.0187 </col3>
<orient>97.7734 </orient>
<X>14.5423 </X>
<Y>17.4842 </Y>
</outline>
<outline>
<col1>0.2535 </col1>
<col2>0.1174 </col2>
<col3>0.0149 </col3>
<orient>146.1942 </orient>
<X>11.9338 </X>
<Y>10.0897 </Y>
</outline>
<outline>
<col1>0.4469 </col1>
<col2>0.1482 </col2>
<col3>0.0659 </col3>
<orient>9.6936 </orient>
<X>17.3212 </X>
<Y>0.9507 </Y>
</outline>
<outline>
<col1>0.1733 </col1>
<col2>0.0959 </col2>
<col3>0.0134 </col3>
<orient>47.1831 </orient>
<X>5.1553 </X>
<Y>10.3200 </Y>
</outline>
<outline>
<col1>0.2495 </col1>
<col2>0.1182 </col2>
<col3>0.0236 </col3>
<orient>140.4638 </orient>
<X>12.9588 </X>
<Y>9.7285 </Y>
</outline>
<outline>
<col1>0.4436 </col1>
<col2>0.0651 </col2>
<col3>0.0163 </col3>
<orient>128.0358 </orient>
<X>10.5443 </X>
<Y>7.1064 </Y>
</outline>
<outline>
<col1>0.4193 </col1>
<col2>0.1581 </col2>
<col3>0.0582 </col3>
<orient>48.6696 </orient>
<X>16.3704 </X>
<Y>3.8122 </Y>
</outline>
<outline>
<col1>0.6182 </col1>
<col2>0.2660 </col2>
<col3>0.1444 </col3>
<orient>31.7923 </orient>
<X>6.8128 </X>
<Y>17.3785 </Y>
</outline>
<outline>
<col1>0.5033 </col1>
<col2>0.1219 </col2>
<col3>0.0575 </col3>
<orient>41.3630 </orient>
<X>2.0881 </X>
<Y>7.2094 </Y>
</outline>
<outline>
<col1>0.9238 </col1>
<col2>0.3508 </col2>
<col3>0.2373 </col3>
<orient>113.4121 </orient>
<X>2.2533 </X>
<Y>15.9016 </Y>
</outline>
<outline>
<col1>0.3446 </col1>
<col2>0.1508 </col2>
<col3>0.0486 </col3>
<orient>5.1208 </orient>
<X>5.7846 </X>
<Y>16.3238 </Y>
</outline>
<outline>
<col1>0.1964 </col1>
<col2>0.0739 </col2>
<col3>0.0109 </col3>
<orient>150.1751 </orient>
<X>17.2985 </X>
<Y>12.3274 </Y>
</outline>
<outline>
<col1>0.8119 </col1>
<col2>0.1814 </col2>
<col3>0.1414 </col3>
<orient>110.2796 </orient>
<X>3.5679 </X>
<Y>12.1181 </Y>
</outline>
<outline>
<col1>0.5373 </col1>
<col2>0.1520 </col2>
<col3>0.0724 </col3>
<orient>122.6327 </orient>
<X>2.1023 </X>
<Y>9.0202 </Y>
</outline>
<outline>
<col1>0.7567 </col1>
<col2>0.1950 </col2>
<col3>0.1469 </col3>
<orient>41.4988 </orient>
<X>3.3462 </X>
<Y>13.5757 </Y>
</outline>
<outline>
<col1>0.1223 </col1>
<col2>0.0402 </col2>
<col3>0.0049 </col3>
<orient>127.3227 </orient>
<X>11.7146 </X>
<Y>4.0371 </Y>
</outline>
<outline>
<col1>0.0604 </col1>
<col2>0.0451 </col2>
<col3>0.0026 </col3>
<orient>169.9211 </orient>
<X>12.8370 </X>
<Y>14.0060 </Y>
</outline>
<outline>
<col1>0.1741 </col1>
<col2>0.0417 </col2>
<col3>0.0036 </col3>
<orient>100.2678 </orient>
<X>1.6500 </X>
<Y>3.2526 </Y>
</outline>
<outline>
<col1>0.3362 </col1>
<col2>0.1340 </col2>
<col3>0.0449 </col3>
<orient>62.3490 </orient>
<X>5.8453 </X>
<Y>14.9944 </Y>
</outline>
<outline>
<col1>0.1967 </col1>
<col2>0.0647 </col2>
<col3>0.0126 </col3>
<orient>102.8085 </orient>
<X>7.8075 </X>
<Y>5.6586 </Y>
</outline>
<outline>
<col1>0.8606 </col1>
<col2>0.2807 </col2>
<col3>0.2155 </col3>
<orient>48.7462 </orient>
<X>0.3478 </X>
<Y>6.1268 </Y>
</outline>
<outline>
<col1>0.3855 </col1>
<col2>0.3576 </col2>
<col3>0.0689 </col3>
<orient>3.4995 </orient>
<X>12.9331 </X>
<Y>16.8459 </Y>
</outline>
<outline>
<col1>0.2014 </col1>
<col2>0.0411 </col2>
<col3>0.0083 </col3>
<orient>82.3430 </orient>
<X>10.6154 </X>
<Y>13.0041 </Y>
</outline>
<outline>
<col1>0.5559 </col1>
<col2>0.1597 </col2>
<col3>0.0734 </col3>
<orient>177.8312 </orient>
<X>16.4785 </X>
<Y>12.6457 </Y>
</outline>
<outline>
<col1>0.4692 </col1>
<col2>0.1537 </col2>
<col3>0.0716 </col3>
<orient>77.5789 </orient>
<X>12.1683 </X>
<Y>16.6208 </Y>
</outline>
<outline>
<col1>0.0419 </col1>
<col2>0.0397 </col2>
<col3>0.0008 </col3>
<orient>65.4010 </orient>
<X>14.2727 </X>
<Y>8.6434 </Y>
</outline>
<outline>
<col1>0.1530 </col1>
<col2>0.0850 </col2>
<col3>0.0069 </col3>
<orient>6.9493 </orient>
<X>15.3843 </X>
<Y>0.7900 </Y>
</outline>
<outline>
<col1>0.1585 </col1>
<col2>0.1180 </col2>
<col3>0.0139 </col3>
<orient>75.7178 </orient>
<X>16.3027 </X>
<Y>5.1002 </Y>
</outline>
<outline>
<col1>0.6819 </col1>
<col2>0.1674 </col2>
<col3>0.1074 </col3>
<orient>150.1570 </orient>
<X>13.1135 </X>
<Y>1.5193 </Y>
</outline>
<outline>
<col1>0.3495 </col1>
<col2>0.1220 </col2>
<col3>0.0398 </col3>
<orient>158.3275 </orient>
<X>0.3202 </X>
<Y>12.4988 </Y>
</outline>
<outline>
<col1>0.7743 </col1>
<col2>0.2711 </col2>
<col3>0.1408 </col3>
<orient>113.1799 </orient>
<X>15.3412 </X>
<Y>9.3982 </Y>
</outline>
<outline>
<col1>0.5600 </col1>
<col2>0.1858 </col2>
<col3>0.0918 </col3>
<orient>53.8090 </orient>
<X>8.5046 </X>
<Y>5.3143 </Y>
</outline>
<outline>
<col1>1.1328 </col1>
<col2>0.3223 </col2>
<col3>0.3521 </col3>
<orient>57.1299 </orient>
<X>8.7477 </X>
<Y>9.2831 </Y>
</outline>
<outline>
<col1>0.6497 </col1>
<col2>0.2212 </col2>
<col3>0.1434 </col3>
<orient>110.4648 </orient>
<X>5.0841 </X>
<Y>0.8983 </Y>
</outline>
<outline>
<col1>0.6683 </col1>
<col2>0.1337 </col2>
<col3>0.0829 </col3>
<orient>141.2055 </orient>
<X>12.7102 </X>
<Y>17.4920 </Y>
</outline>
<outline>
<col1>0.8592 </col1>
<col2>0.2704 </col2>
<col3>0.2308 </col3>
<orient>88.6261 </orient>
<X>13.4244 </X>
<Y>1.2686 </Y>
</outline>
<outline>
<col1>0.0270 </col1>
<col2>0.0166 </col2>
<col3>0.0002 </col3>
<orient>24.0959 </orient>
<X>13.8856 </X>
<Y>6.4863 </Y>
</outline>
<outline>
<col1>0.0565 </col1>
<col2>0.0337 </col2>
<col3>0.0013 </col3>
<orient>150.6037 </orient>
<X>2.2249 </X>
<Y>2.4045 </Y>
</outline>
<outline>
<col1>0.4901 </col1>
<col2>0.1406 </col2>
<col3>0.0642 </col3>
<orient>108.4472 </orient>
<X>3.4347 </X>
<Y>4.2470 </Y>
</outline>
<outline>
<col1>0.2917 </col1>
<col2>0.1000 </col2>
<col3>0.0286 </col3>
<orient>73.5525 </orient>
<X>16.7520 </X>
<Y>8.7389 </Y>
</outline>
<outline>
<col1>0.4133 </col1>
<col2>0.0984 </col2>
<col3>0.0397 </col3>
<orient>43.2912 </orient>
<X>6.6091 </X>
<Y>3.3554 </Y>
</outline>
<outline>
<col1>0.9727 </col1>
<col2>0.5971 </col2>
<col3>0.5257 </col3>
<orient>176.7577 </orient>
<X>9.4783 </X>
<Y>1.3082 </Y>
</outline>
<outline>
<col1>1.0420 </col1>
<col2>0.2899 </col2>
<col3>0.2232 </col3>
<orient>132.2662 </orient>
<X>17.2824 </X>
<Y>7.4034 </Y>
</outline>
<outline>
<col1>0.4301 </col1>
<col2>0.1427 </col2>
<col3>0.0613 </col3>
<orient>70.8279 </orient>
<X>11.7848 </X>
<Y>9.7726 </Y>
</outline>
<outline>
<col1>0.9234 </col1>
<col2>0.3045 </col2>
<col3>0.2793 </col3>
<orient>87.7903 </orient>
<X>4.1128 </X>
<Y>17.2715 </Y>
</outline>
<outline>
<col1>0.0214 </col1>
<col2>0.0067 </col2>
<col3>0.0001 </col3>
<orient>112.0623 </orient>
<X>0.1157 </X>
<Y>6.0520 </Y>
</outline>
<outline>
<col1>0.6979 </col1>
<col2>0.2217 </col2>
<col3>0.1471 </col3>
<orient>178.8151 </orient>
<X>9.7623 </X>
<Y>10.6875 </Y>
</outline>
<outline>
<col1>0.0402 </col1>
<col2>0.0321 </col2>
<col3>0.0006 </col3>
<orient>103.0239 </orient>
<X>12.2189 </X>
<Y>2.8962 </Y>
</outline>
<outline>
<col1>0.1124 </col1>
<col2>0.0979 </col2>
<col3>0.0055 </col3>
<orient>138.7706 </orient>
<X>4.5968 </X>
<Y>9.2086 </Y>
</outline>
<outline>
<col1>0.1099 </col1>
<col2>0.1017 </col2>
<col3>0.0087 </col3>
<orient>172.2327 </orient>
<X>14.3394 </X>
<Y>7.9932 </Y>
</outline>
<outline>
<col1>0.6106 </col1>
<col2>0.2492 </col2>
<col3>0.1026 </col3>
<orient>93.2358 </orient>
<X>14.5316 </X>
<Y>16.2452 </Y>
</outline>
<outline>
<col1>0.3371 </col1>
<col2>0.1115 </col2>
<col3>0.0372 </col3>
<orient>28.8633 </orient>
<X>15.7443 </X>
<Y>13.5086 </Y>
</outline>
<outline>
<col1>0.4607 </col1>
<col2>0.1504 </col2>
<col3>0.0510 </col3>
<orient>145.2501 </orient>
<X>9.1463 </X>
<Y>7.4630 </Y>
</outline>
<outline>
<col1>0.5625 </col1>
<col2>0.2426 </col2>
<col3>0.1181 </col3>
<orient>157.8331 </orient>
<X>4.0202 </X>
<Y>13.3129 </Y>
</outline>
<outline>
<col1>1.2916 </col1>
<col2>0.3481 </col2>
<col3>0.3829 </col3>
<orient>165.0960 </orient>
<X>13.8388 </X>
<Y>14.5235 </Y>
</outline>
<outline>
<col1>0.1010 </col1>
<col2>0.0609 </col2>
<col3>0.0031 </col3>
<orient>58.9931 </orient>
<X>12.6474 </X>
<Y>11.1537 </Y>
</outline>
<outline>
<col1>0.3974 </col1>
<col2>0.0802 </col2>
<col3>0.0318 </col3>
<orient>63.0009 </orient>
<X>12.2110 </X>
<Y>5.1288 </Y>
</outline>
<outline>
<col1>0.1250 </col1>
<col2>0.0594 </col2>
<col3>0.0069 </col3>
<orient>27.7011 </orient>
<X>1.4796 </X>
<Y>3.0673 </Y>
</outline>
<outline>
<col1>0.3605 </col1>
<col2>0.1465 </col2>
<col3>0.0486 </col3>
<orient>73.3408 </orient>
<X>9.6967 </X>
<Y>2.5927 </Y>
</outline>
<outline>
<col1>0.3739 </col1>
<col2>0.1245 </col2>
<col3>0.0465 </col3>
<orient>113.7749 </orient>
<X>15.6569 </X>
<Y>1.5400 </Y>
</outline>
<outline>
<col1>0.6526 </col1>
<col2>0.2842 </col2>
<col3>0.1406 </col3>
<orient>92.1532 </orient>
<X>12.0586 </X>
<Y>16.7877 </Y>
</outline>
<outline>
<col1>0.2189 </col1>
<col2>0.0708 </col2>
<col3>0.0153 </col3>
<orient>78.1855 </orient>
<X>16.1095 </X>
<Y>6.7747 </Y>
</outline>
<outline>
<col1>1.0950 </col1>
<col2>0.3746 </col2>
<col3>0.3478 </col3>
<orient>36.2587 </orient>
<X>12.1157 </X>
<Y>15.7371 </Y>
</outline>
<outline>
<col1>0.4555 </col1>
<col2>0.1600 </col2>
<col3>0.0628 </col3>
<orient>127.9585 </orient>
<X>7.3229 </X>
<Y>6.0875 </Y>
</outline>
<outline>
<col1>0.5533 </col1>
<col2>0.1722 </col2>
<col3>0.0733 </col3>
<orient>64.5969 </orient>
<X>7.6201 </X>
<Y>7.4472 </Y>
</outline>
<outline>
<col1>0.7139 </col1>
<col2>0.4487 </col2>
<col3>0.3004 </col3>
<orient>81.1955 </orient>
<X>4.7799 </X>
<Y>16.4572 </Y>
</outline>
<outline>
<col1>0.4687 </col1>
<col2>0.1011 </col2>
<col3>0.0421 </col3>
<orient>150.6907 </orient>
<X>4.7968 </X>
<Y>12.1037 </Y>
</outline>
<outline>
<col1>0.2980 </col1>
<col2>0.1156 </col2>
<col3>0.0337 </col3>
<orient>166.4093 </orient>
<X>4.0003 </X>
<Y>2.5087 </Y>
</outline>
<outline>
<col1>0.3882 </col1>
<col2>0.1452 </col2>
<col3>0.0542 </col3>
<orient>8.7234 </orient>
<X>12.2700 </X>
<Y>1.4821 </Y>
</outline>
<outline>
<col1>0.4447 </col1>
<col2>0.1726 </col2>
<col3>0.0718 </col3>
<orient>52.6139 </orient>
<X>17.5099 </X>
<Y>1.0099 </Y>
</outline>
<outline>
<col1>0.1747 </col1>
<col2>0.0353 </col2>
<col3>0.0061 </col3>
<orient>154.4913 </orient>
<X>11.6395 </X>
<Y>13.1430 </Y>
</outline>
<outline>
<col1>1.1112 </col1>
<col2>0.3396 </col2>
<col3>0.3260 </col3>
<orient>107.6398 </orient>
<X>10.1967 </X>
<Y>5.1521 </Y>
</outline>
<outline>
<col1>0.2341 </col1>
<col2>0.0747 </col2>
<col3>0.0131 </col3>
<orient>165.2351 </orient>
<X>2.9385 </X>
<Y>10.8342 </Y>
</outline>
<outline>
<col1>0.6901 </col1>
<col2>0.1806 </col2>
<col3>0.1207 </col3>
<orient>160.5764 </orient>
<X>11.9866 </X>
<Y>12.2589 </Y>
</outline>
<outline>
<col1>0.2349 </col1>
<col2>0.0568 </col2>
<col3>0.0067 </col3>
<orient>107.2614 </orient>
<X>8.1017 </X>
<Y>16.4391 </Y>
</outline>
<outline>
<col1>0.0123 </col1>
<col2>0.0072 </col2>
<col3>0.0000 </col3>
<orient>146.5741 </orient>
<X>12.3525 </X>
<Y>5.4500 </Y>
</outline>
<outline>
<col1>0.3531 </col1>
<col2>0.1217 </col2>
<col3>0.0430 </col3>
<orient>173.6178 </orient>
<X>5.7429 </X>
<Y>13.2348 </Y>
</outline>
<outline>
<col1>0.2545 </col1>
<col2>0.0565 </col2>
<col3>0.0125 </col3>
<orient>41.6667 </orient>
<X>7.5896 </X>
<Y>11.1916 </Y>
</outline>
<outline>
<col1>0.5280 </col1>
<col2>0.1887 </col2>
<col3>0.0982 </col3>
<orient>84.9248 </orient>
<X>17.3024 </X>
<Y>15.1923 </Y>
</outline>
<outline>
<col1>0.4965 </col1>
<col2>0.1717 </col2>
<col3>0.0827 </col3>
<orient>45.8231 </orient>
<X>0.2428 </X>
<Y>3.9259 </Y>
</outline>
<outline>
<col1>0.5782 </col1>
<col2>0.1359 </col2>
<col3>0.0769 </col3>
<orient>64.1349 </orient>
<X>0.7487 </X>
<Y>14.5830 </Y>
</outline>
<outline>
<col1>0.7066 </col1>
<col2>0.1744 </col2>
<col3>0.1227 </col3>
<orient>134.9214 </orient>
<X>10.2111 </X>
<Y>15.8296 </Y>
</outline>
<outline>
<col1>0.3620 </col1>
<col2>0.0741 </col2>
<col3>0.0198 </col3>
<orient>145.8451 </orient>
<X>15.6861 </X>
<Y>9.8017 </Y>
</outline>
<outline>
<col1>0.8071 </col1>
<col2>0.2241 </col2>
<col3>0.1171 </col3>
<orient>12.0598 </orient>
<X>12.8345 </X>
<Y>6.3380 </Y>
</outline>
<outline>
<col1>0.8565 </col1>
<col2>0.2499 </col2>
<col3>0.2126 </col3>
<orient>154.3847 </orient>
<X>11.3771 </X>
<Y>14.2611 </Y>
</outline>
<outline>
<col1>0.0303 </col1>
<col2>0.0242 </col2>
<col3>0.0004 </col3>
<orient>60.9017 </orient>
<X>2.5013 </X>
<Y>11.1329 </Y>
</outline>
<outline>
<col1>0.9835 </col1>
<col2>0.3263 </col2>
<col3>0.3178 </col3>
<orient>162.9038 </orient>
<X>7.7573 </X>
<Y>9.2846 </Y>
</outline>
<outline>
<col1>0.3374 </col1>
<col2>0.0823 </col2>
<col3>0.0270 </col3>
<orient>82.8305 </orient>
<X>0.6963 </X>
<Y>2.8912 </Y>
</outline>
<outline>
<col1>0.1460 </col1>
<col2>0.0623 </col2>
<col3>0.0090 </col3>
<orient>42.8334 </orient>
<X>13.6897 </X>
<Y>1.6004 </Y>
</outline>
<outline>
<col1>0.2924 </col1>
<col2>0.1039 </col2>
<col3>0.0232 </col3>
<orient>140.1549 </orient>
<X>7.6149 </X>
<Y>0.5044 </Y>
</outline>
<outline>
<col1>0.5776 </col1>
<col2>0.2325 </col2>
<col3>0.1157 </col3>
<orient>11.1317 </orient>
<X>0.1116 </X>
<Y>0.9466 </Y>
</outline>
<outline>
<col1>0.6089 </col1>
<col2>0.2440 </col2>
<col3>0.0969 </col3>
<orient>1.5565 </orient>
<X>8.5998 </X>
<Y>8.3850 </Y>
</outline>
<outline>
<col1>0.5166 </col1>
<col2>0.2743 </col2>
<col3>0.1257 </col3>
<orient>18.4661 </orient>
<X>8.6239 </X>
<Y>13.4599 </Y>
</outline>
<outline>
<col1>0.5748 </col1>
<col2>0.1518 </col2>
<col3>0.0771 </col3>
<orient>42.5439 </orient>
<X>1.0980 </X>
<Y>11.5906 </Y>
</outline>
<outline>
<col1>0.3226 </col1>
<col2>0.1386 </col2>
<col3>0.0398 </col3>
<orient>74.0515 </orient>
<X>12.1268 </X>
<Y>3.2683 </Y>
</outline>
<outline>
<col1>0.4135 </col1>
<col2>0.1576 </col2>
<col3>0.0627 </col3>
<orient>30.7640 </orient>
<X>4.1155 </X>
<Y>10.0271 </Y>
</outline>
<outline>
<col1>0.3063 </col1>
<col2>0.1508 </col2>
<col3>0.0440 </col3>
<orient>26.8079 </orient>
<X>12.7648 </X>
<Y>7.9939 </Y>
</outline>
<outline>
<col1>0.4419 </col1>
<col2>0.0900 </col2>
<col3>0.0397 </col3>
<orient>147.6174 </orient>
<X>6.7391 </X>
<Y>15.7174 </Y>
</outline>
<outline>
<col1>0.0496 </col1>
<col2>0.0263 </col2>
<col3>0.0007 </col3>
<orient>116.3183 </orient>
<X>12.6093 </X>
<Y>13.3207 </Y>
</outline>
<outline>
<col1>0.1440 </col1>
<col2>0.0578 </col2>
<col3>0.0058 </col3>
<orient>50.0717 </orient>
<X>4.1263 </X>
<Y>2.8784 </Y>
</outline>
<outline>
<col1>0.3680 </col1>
<col2>0.1170 </col2>
<col3>0.0409 </col3>
<orient>94.7930 </orient>
<X>12.3032 </X>
<Y>7.6640 </Y>
</outline>
<outline>
<col1>0.5446 </col1>
<col2>0.1786 </col2>
<col3>0.0971 </col3>
<orient>63.6937 </orient>
<X>9.6837 </X>
<Y>14.4283 </Y>
</outline>
<outline>
<col1>0.7508 </col1>
<col2>0.5830 </col2>
<col3>0.3184 </col3>
<orient>108.9976 </orient>
<X>9.8855 </X>
<Y>8.6970 </Y>
</outline>
<outline>
<col1>0.7957 </col1>
<col2>0.1845 </col2>
<col3>0.1406 </col3>
<orient>175.6297 </orient>
<X>1.1797 </X>
<Y>8.3887 </Y>
</outline>
<outline>
<col1>0.6798 </col1>
<col2>0.1894 </col2>
<col3>0.1274 </col3>
<orient>161.3031 </orient>
<X>5.8859 </X>
<Y>9.2486 </Y>
</outline>
<outline>
<col1>0.4887 </col1>
<col2>0.1644 </col2>
<col3>0.0793 </col3>
<orient>113.2579 </orient>
<X>13.9686 </X>
<Y>5.4444 </Y>
</outline>
<outline>
<col1>0.4059 </col1>
<col2>0.2408 </col2>
<col3>0.0489 </col3>
<orient>173.6097 </orient>
<X>10.1282 </X>
<Y>4.2799 </Y>
</outline>
<outline>
<col1>0.5067 </col1>
<col2>0.2700 </col2>
<col3>0.1200 </col3>
<orient>45.9209 </orient>
<X>12.2286 </X>
<Y>8.8493 </Y>
</outline>
<outline>
<col1>0.2544 </col1>
<col2>0.0491 </col2>
<col3>0.0118 </col3>
<orient>138.6308 </orient>
<X>2.5987 </X>
<Y>16.2662 </Y>
</outline>
<outline>
<col1>0.9784 </col1>
<col2>0.2284 </col2>
<col3>0.2033 </col3>
<orient>130.1938 </orient>
<X>4.9878 </X>
<Y>12.2667 </Y>
</outline>
<outline>
<col1>0.1291 </col1>
<col2>0.0544 </col2>
<col3>0.0046 </col3>
<orient>61.6530 </orient>
<X>14.7253 </X>
<Y>11.1627 </Y>
</outline>
<outline>
<col1>0.1597 </col1>
<col2>0.0527 </col2>
<col3>0.0083 </col3>
<orient>151.3961 </orient>
<X>7.9196 </X>
<Y>9.4493 </Y>
</outline>
<outline>
<col1>0.5485 </col1>
<col2>0.1562 </col2>
<col3>0.0780 </col3>
<orient>178.0158 </orient>
<X>13.0171 </X>
<Y>3.2096 </Y>
</outline>
<outline>
<col1>1.2475 </col1>
<col2>0.2334 </col2>
<col3>0.2902 </col3>
<orient>74.7580 </orient>
<X>5.0450 </X>
<Y>10.5864 </Y>
</outline>
<outline>
<col1>1.3541 </col1>
<col2>0.3097 </col2>
<col3>0.3854 </col3>
<orient>156.0791 </orient>
<X>9.1756 </X>
<Y>10.9027 </Y>
</outline>
<outline>
<col1>1.0102 </col1>
<col2>0.3459 </col2>
<col3>0.2556 </col3>
<orient>70.1856 </orient>
<X>17.0782 </X>
<Y>8.4672 </Y>
</outline>
<outline>
<col1>0.4003 </col1>
<col2>0.2877 </col2>
<col3>0.0780 </col3>
<orient>37.4036 </orient>
<X>2.4952 </X>
<Y>17.0899 </Y>
</outline>
<outline>
<col1>0.6334 </col1>
<col2>0.2165 </col2>
<col3>0.1146 </col3>
<orient>37.5930 </orient>
<X>16.7377 </X>
<Y>9.7645 </Y>
</outline>
<outline>
<col1>0.3386 </col1>
<col2>0.0652 </col2>
<col3>0.0210 </col3>
<orient>73.9937 </orient>
<X>6.7888 </X>
<Y>15.0820 </Y>
</outline>
<outline>
<col1>0.3618 </col1>
<col2>0.2321 </col2>
<col3>0.0540 </col3>
<orient>24.0780 </orient>
<X>17.5092 </X>
<Y>2.9642 </Y>
</outline>
<outline>
<col1>0.7542 </col1>
<col2>0.1737 </col2>
<col3>0.1295 </col3>
<orient>86.2662 </orient>
<X>4.9658 </X>
<Y>17.3647 </Y>
</outline>
<outline>
<col1>0.1835 </col1>
<col2>0.1369 </col2>
<col3>0.0126 </col3>
<orient>148.6335 </orient>
<X>8.6384 </X>
<Y>17.4808 </Y>
</outline>
<outline>
<col1>0.3093 </col1>
<col2>0.0768 </col2>
<col3>0.0232 </col3>
<orient>16.4771 </orient>
<X>8.1605 </X>
<Y>4.8430 </Y>
</outline>
<outline>
<col1>0.3573 </col1>
<col2>0.1883 </col2>
<col3>0.0652 </col3>
<orient>89.1508 </orient>
<X>15.9318 </X>
<Y>11.5221 </Y>
</outline>
<outline>
<col1>0.6319 </col1>
<col2>0.1973 </col2>
<col3>0.1176 </col3>
<orient>39.4191 </orient>
<X>13.3132 </X>
<Y>2.6153 </Y>
</outline>
<outline>
<col1>0.0545 </col1>
<col2>0.0180 </col2>
<col3>0.0010 </col3>
<orient>169.4718 </orient>
<X>13.8278 </X>
<Y>11.3693 </Y>
</outline>
<outline>
<col1>0.1943 </col1>
<col2>0.0638 </col2>
<col3>0.0123 </col3>
<orient>30.2790 </orient>
<X>5.7665 </X>
<Y>10.7535 </Y>
</outline>
<outline>
<col1>0.3395 </col1>
<col2>0.3292 </col2>
<col3>0.0559 </col3>
<orient>56.4502 </orient>
<X>4.6549 </X>
<Y>10.4479 </Y>
</outline>
<outline>
<col1>0.1326 </col1>
<col2>0.0582 </col2>
<col3>0.0071 </col3>
<orient>74.7259 </orient>
<X>8.1433 </X>
<Y>8.6395 </Y>
</outline>
<outline>
<col1>0.4542 </col1>
<col2>0.1590 </col2>
<col3>0.0718 </col3>
<orient>144.6495 </orient>
<X>11.2485 </X>
<Y>3.4623 </Y>
</outline>
<outline>
<col1>0.3547 </col1>
<col2>0.0708 </col2>
<col3>0.0251 </col3>
<orient>66.3727 </orient>
<X>0.5241 </X>
<Y>11.4013 </Y>
</outline>
<outline>
<col1>0.0250 </col1>
<col2>0.0060 </col2>
<col3>0.0001 </col3>
<orient>164.2221 </orient>
<X>2.8571 </X>
<Y>8.0663 </Y>
</outline>
<outline>
<col1>0.4232 </col1>
<col2>0.1214 </col2>
<col3>0.0503 </col3>
<orient>47.5821 </orient>
<X>13.9325 </X>
<Y>2.7426 </Y>
</outline>
<outline>
<col1>0.2602 </col1>
<col2>0.0688 </col2>
<col3>0.0089 </col3>
<orient>124.6269 </orient>
<X>13.6832 </X>
<Y>3.9244 </Y>
</outline>
<outline>
<col1>0.2495 </col1>
<col2>0.1658 </col2>
<col3>0.0207 </col3>
<orient>33.1867 </orient>
<X>9.5240 </X>
<Y>16.9234 </Y>
</outline>
<outline>
<col1>0.1938 </col1>
<col2>0.1362 </col2>
<col3>0.0242 </col3>
<orient>15.4299 </orient>
<X>2.1355 </X>
<Y>3.9523 </Y>
</outline>
<outline>
<col1>0.1984 </col1>
<col2>0.0585 </col2>
<col3>0.0110 </col3>
<orient>7.4205 </orient>
<X>14.2408 </X>
<Y>11.5691 </Y>
</outline>
<outline>
<col1>0.0990 </col1>
<col2>0.0535 </col2>
<col3>0.0051 </col3>
<orient>172.8360 </orient>
<X>6.0880 </X>
<Y>16.7620 </Y>
</outline>
<outline>
<col1>0.0404 </col1>
<col2>0.0353 </col2>
<col3>0.0011 </col3>
<orient>61.8406 </orient>
<X>15.7859 </X>
<Y>6.0673 </Y>
</outline>
<outline>
<col1>1.2890 </col1>
<col2>0.3610 </col2>
<col3>0.4622 </col3>
<orient>122.6526 </orient>
<X>10.2386 </X>
<Y>5.6913 </Y>
</outline>
<outline>
<col1>1.2540 </col1>
<col2>0.2376 </col2>
<col3>0.2955 </col3>
<orient>6.4651 </orient>
<X>12.8403 </X>
<Y>11.0993 </Y>
</outline>
<outline>
<col1>0.0706 </col1>
<col2>0.0326 </col2>
<col3>0.0012 </col3>
<orient>30.5920 </orient>
<X>0.6021 </X>
<Y>17.5120 </Y>
</outline>
<outline>
<col1>0.5133 </col1>
<col2>0.1227 </col2>
<col3>0.0587 </col3>
<orient>122.5666 </orient>
<X>12.3519 </X>
<Y>9.6890 </Y>
</outline>
<outline>
<col1>0.0927 </col1>
<col2>0.0827 </col2>
<col3>0.0065 </col3>
<orient>54.5013 </orient>
<X>10.9131 </X>
<Y>3.4363 </Y>
</outline>
<outline>
<col1>0.0426 </col1>
<col2>0.0360 </col2>
<col3>0.0009 </col3>
<orient>161.3290 </orient>
<X>10.5247 </X>
<Y>0.9603 </Y>
</outline>
<outline>
<col1>0.3993 </col1>
<col2>0.1305 </col2>
<col3>0.0516 </col3>
<orient>71.9817 </orient>
<X>13.4140 </X>
<Y>8.4451 </Y>
</outline>
<outline>
<col1>0.9692 </col1>
<col2>0.1950 </col2>
<col3>0.1888 </col3>
<orient>40.3018 </orient>
<X>13.4997 </X>
<Y>0.7832 </Y>
</outline>
<outline>
<col1>0.3466 </col1>
<col2>0.1713 </col2>
<col3>0.0312 </col3>
<orient>29.4237 </orient>
<X>15.2433 </X>
<Y>0.6435 </Y>
</outline>
<outline>
<col1>0.3800 </col1>
<col2>0.1075 </col2>
<col3>0.0389 </col3>
<orient>131.3314 </orient>
<X>15.6037 </X>
<Y>8.4874 </Y>
</outline>
<outline>
<col1>1.0489 </col1>
<col2>0.3567 </col2>
<col3>0.3673 </col3>
<orient>136.6226 </orient>
<X>5.2112 </X>
<Y>7.7993 </Y>
</outline>
<outline>
<col1>0.2360 </col1>
<col2>0.0764 </col2>
<col3>0.0179 </col3>
<orient>18.7149 </orient>
<X>11.9449 </X>
<Y>9.8123 </Y>
</outline>
<outline>
<col1>0.2590 </col1>
<col2>0.2032 </col2>
<col3>0.0372 </col3>
<orient>116.2094 </orient>
<X>11.4671 </X>
<Y>4.9348 </Y>
</outline>
<outline>
<col1>0.2994 </col1>
<col2>0.1758 </col2>
<col3>0.0292 </col3>
<orient>69.1197 </orient>
<X>14.0017 </X>
<Y>1.8612 </Y>
</outline>
<outline>
<col1>1.4050 </col1>
<col2>0.4117 </col2>
<col3>0.5245 </col3>
<orient>76.8238 </orient>
<X>15.7519 </X>
<Y>15.4781 </Y>
</outline>
<outline>
<col1>0.1170 </col1>
<col2>0.0435 </col2>
<col3>0.0041 </col3>
<orient>62.6246 </orient>
<X>12.2350 </X>
<Y>8.1039 </Y>
</outline>
<outline>
<col1>1.4248 </col1>
<col2>0.3035 </col2>
<col3>0.2835 </col3>
<orient>93.8967 </orient>
<X>7.3348 </X>
<Y>0.5041 </Y>
</outline>
<outline>
<col1>0.2706 </col1>
<col2>0.1599 </col2>
<col3>0.0238 </col3>
<orient>126.1661 </orient>
<X>16.2789 </X>
<Y>8.8786 </Y>
</outline>
<outline>
<col1>0.4139 </col1>
<col2>0.2378 </col2>
<col3>0.0928 </col3>
<orient>155.5346 </orient>
<X>4.0048 </X>
<Y>5.3368 </Y>
</outline>
<outline>
<col1>0.1562 </col1>
<col2>0.1453 </col2>
<col3>0.0199 </col3>
<orient>127.6378 </orient>
<X>7.7035 </X>
<Y>4.1842 </Y>
</outline>
<outline>
<col1>0.5427 </col1>
<col2>0.2528 </col2>
<col3>0.1366 </col3>
<orient>81.4065 </orient>
<X>1.5546 </X>
<Y>4.9467 </Y>
</outline>
<outline>
<col1>0.2586 </col1>
<col2>0.0992 </col2>
<col3>0.0233 </col3>
<orient>124.4501 </orient>
<X>15.1981 </X>
<Y>7.4225 </Y>
</outline>
<outline>
<col1>0.0982 </col1>
<col2>0.0927 </col2>
<col3>0.0046 </col3>
<orient>78.9208 </orient>
<X>14.3822 </X>
<Y>16.3891 </Y>
</outline>
<outline>
<col1>0.3167 </col1>
<col2>0.0904 </col2>
<col3>0.0143 </col3>
<orient>72.5672 </orient>
<X>13.2434 </X>
<Y>14.4671 </Y>
</outline>
<outline>
<col1>0.1254 </col1>
<col2>0.1236 </col2>
<col3>0.0135 </col3>
<orient>128.1461 </orient>
<X>6.1711 </X>
<Y>5.8911 </Y>
</outline>
<outline>
<col1>0.7542 </col1>
<col2>0.2858 </col2>
<col3>0.1617 </col3>
<orient>44.9763 </orient>
<X>2.5439 </X>
<Y>7.9902 </Y>
</outline>
<outline>
<col1>0.7769 </col1>
<col2>0.2591 </col2>
<col3>0.2001 </col3>
<orient>130.8155 </orient>
<X>11.9496 </X>
<Y>6.2329 </Y>
</outline>
<outline>
<col1>0.4852 </col1>
<col2>0.1537 </col2>
<col3>0.0739 </col3>
<orient>10.4537 </orient>
<X>14.8445 </X>
<Y>11.8169 </Y>
</outline>
<outline>
<col1>0.1613 </col1>
<col2>0.0520 </col2>
<col3>0.0083 </col3>
<orient>163.9542 </orient>
<X>14.2362 </X>
<Y>2.3987 </Y>
</outline>
<outline>
<col1>0.1121 </col1>
<col2>0.0808 </col2>
<col3>0.0058 </col3>
<orient>153.8307 </orient>
<X>7.4437 </X>
<Y>4.9595 </Y>
</outline>
<outline>
<col1>1.0172 </col1>
<col2>0.4212 </col2>
<col3>0.2781 </col3>
<orient>144.8243 </orient>
<X>6.3080 </X>
<Y>12.6922 </Y>
</outline>
<outline>
<col1>0.2248 </col1>
<col2>0.1798 </col2>
<col3>0.0232 </col3>
<orient>81.7230 </orient>
<X>7.7367 </X>
<Y>12.1277 </Y>
</outline>
<outline>
<col1>1.7053 </col1>
<col2>0.4494 </col2>
<col3>0.6309 </col3>
<orient>175.8920 </orient>
<X>15.4163 </X>
<Y>7.0059 </Y>
</outline>
<outline>
<col1>0.7199 </col1>
<col2>0.2284 </col2>
<col3>0.1399 </col3>
<orient>107.3726 </orient>
<X>13.7070 </X>
<Y>0.1525 </Y>
</outline>
<outline>
<col1>0.3314 </col1>
<col2>0.3064 </col2>
<col3>0.0508 </col3>
<orient>37.7357 </orient>
<X>8.8391 </X>
<Y>13.8211 </Y>
</outline>
<outline>
<col1>0.0040 </col1>
<col2>0.0015 </col2>
<col3>0.0000 </col3>
<orient>111.4432 </orient>
<X>15.5077 </X>
<Y>10.9472 </Y>
</outline>
<outline>
<col1>0.2633 </col1>
<col2>0.1997 </col2>
<col3>0.0263 </col3>
<orient>130.0372 </orient>
<X>3.7524 </X>
<Y>16.7424 </Y>
</outline>
<outline>
<col1>0.2002 </col1>
<col2>0.0680 </col2>
<col3>0.0134 </col3>
<orient>145.3866 </orient>
<X>3.4257 </X>
<Y>13.8155 </Y>
</outline>
<outline>
<col1>0.4364 </col1>
<col2>0.1484 </col2>
<col3>0.0642 </col3>
<orient>34.3887 </orient>
<X>7.4916 </X>
<Y>13.6976 </Y>
</outline>
<outline>
<col1>0.3350 </col1>
<col2>0.0778 </col2>
<col3>0.0241 </col3>
<orient>120.5557 </orient>
<X>17.1001 </X>
<Y>2.3229 </Y>
</outline>
<outline>
<col1>0.3268 </col1>
<col2>0.2070 </col2>
<col3>0.0509 </col3>
<orient>31.3830 </orient>
<X>7.6186 </X>
<Y>12.4406 </Y>
</outline>
<outline>
<col1>0.2310 </col1>
<col2>0.2220 </col2>
<col3>0.0488 </col3>
<orient>36.1846 </orient>
<X>10.2584 </X>
<Y>1.9830 </Y>
</outline>
<outline>
<col1>0.4987 </col1>
<col2>0.1099 </col2>
<col3>0.0525 </col3>
<orient>164.1601 </orient>
<X>2.5046 </X>
<Y>0.0877 </Y>
</outline>
<outline>
<col1>0.0575 </col1>
<col2>0.0365 </col2>
<col3>0.0016 </col3>
<orient>107.2883 </orient>
<X>14.0127 </X>
<Y>5.0588 </Y>
</outline>
<outline>
<col1>0.5207 </col1>
<col2>0.1651 </col2>
<col3>0.0846 </col3>
<orient>21.9367 </orient>
<X>16.5123 </X>
<Y>0.2000 </Y>
</outline>
<outline>
<col1>0.1737 </col1>
<col2>0.0857 </col2>
<col3>0.0125 </col3>
<orient>73.5327 </orient>
<X>6.0008 </X>
<Y>3.3352 </Y>
</outline>
<outline>
<col1>0.4031 </col1>
<col2>0.1498 </col2>
<col3>0.0412 </col3>
<orient>154.9848 </orient>
<X>9.8945 </X>
<Y>11.2495 </Y>
</outline>
<outline>
<col1>0.3394 </col1>
<col2>0.1221 </col2>
<col3>0.0412 </col3>
<orient>94.2604 </orient>
<X>13.2643 </X>
<Y>1.3885 </Y>
</outline>
<outline>
<col1>0.2460 </col1>
<col2>0.1221 </col2>
<col3>0.0150 </col3>
<orient>99.2925 </orient>
<X>10.3321 </X>
<Y>7.2066 </Y>
</outline>
<outline>
<col1>0.0484 </col1>
<col2>0.0262 </col2>
<col3>0.0008 </col3>
<orient>104.1251 </orient>
<X>15.6871 </X>
<Y>2.7812 </Y>
</outline>
<outline>
<col1>0.2155 </col1>
<col2>0.0699 </col2>
<col3>0.0141 </col3>
<orient>118.8388 </orient>
<X>11.4326 </X>
<Y>11.0911 </Y>
</outline>
<outline>
<col1>1.8808 </col1>
<col2>0.6964 </col2>
<col3>1.3004 </col3>
<orient>109.4467 </orient>
<X>1.4361 </X>
<Y>16.4086 </Y>
</outline>
<outline>
<col1>0.1432 </col1>
<col2>0.0461 </col2>
<col3>0.0063 </col3>
<orient>150.9467 </orient>
<X>1.5109 </X>
<Y>15.1360 </Y>
</outline>
<outline>
<col1>0.1958 </col1>
<col2>0.0874 </col2>
<col3>0.0116 </col3>
<orient>13.2504 </orient>
<X>2.8809 </X>
<Y>3.3951 </Y>
</outline>
<outline>
<col1>0.3514 </col1>
<col2>0.1185 </col2>
<col3>0.0367 </col3>
<orient>129.9373 </orient>
<X>13.2002 </X>
<Y>16.2478 </Y>
</outline>
<outline>
<col1>0.4696 </col1>
<col2>0.1516 </col2>
<col3>0.0655 </col3>
<orient>44.3117 </orient>
<X>6.2497 </X>
<Y>15.3473 </Y>
</outline>
<outline>
<col1>0.2951 </col1>
<col2>0.0741 </col2>
<col3>0.0218 </col3>
<orient>56.7715 </orient>
<X>3.2186 </X>
<Y>17.3163 </Y>
</outline>
<outline>
<col1>0.7011 </col1>
<col2>0.6435 </col2>
<col3>0.2854 </col3>
<orient>62.7245 </orient>
<X>1.0510 </X>
<Y>7.0734 </Y>
</outline>
<outline>
<col1>0.8545 </col1>
<col2>0.3143 </col2>
<col3>0.2195 </col3>
<orient>91.3471 </orient>
<X>16.8255 </X>
<Y>0.4042 </Y>
</outline>
<outline>
<col1>0.0671 </col1>
<col2>0.0543 </col2>
<col3>0.0027 </col3>
<orient>64.7301 </orient>
<X>7.3365 </X>
<Y>1.8055 </Y>
</outline>
<outline>
<col1>0.6479 </col1>
<col2>0.1817 </col2>
<col3>0.0627 </col3>
<orient>82.2937 </orient>
<X>13.0460 </X>
<Y>9.0398 </Y>
</outline>
<outline>
<col1>0.2222 </col1>
<col2>0.1116 </col2>
<col3>0.0124 </col3>
<orient>144.1339 </orient>
<X>2.4650 </X>
<Y>7.3435 </Y>
</outline>
<outline>
<col1>0.5307 </col1>
<col2>0.1406 </col2>
<col3>0.0735 </col3>
<orient>78.4755 </orient>
<X>10.8064 </X>
<Y>14.3096 </Y>
</outline>
<outline>
<col1>0.3308 </col1>
<col2>0.2236 </col2>
<col3>0.0567 </col3>
<orient>66.4855 </orient>
<X>1.3431 </X>
<Y>6.3836 </Y>
</outline>
<outline>
<col1>1.0156 </col1>
<col2>0.9685 </col2>
<col3>0.6189 </col3>
<orient>171.5622 </orient>
<X>13.3467 </X>
<Y>3.0981 </Y>
</outline>
<outline>
<col1>0.2975 </col1>
<col2>0.2430 </col2>
<col3>0.0361 </col3>
<orient>117.0095 </orient>
<X>11.4499 </X>
<Y>8.3976 </Y>
</outline>
<outline>
<col1>0.2573 </col1>
<col2>0.0514 </col2>
<col3>0.0132 </col3>
<orient>7.6518 </orient>
<X>15.8911 </X>
<Y>11.0347 </Y>
</outline>
<outline>
<col1>0.8566 </col1>
<col2>0.2716 </col2>
<col3>0.2155 </col3>
<orient>30.9406 </orient>
<X>13.4218 </X>
<Y>17.3420 </Y>
</outline>
<outline>
<col1>2.1662 </col1>
<col2>0.6645 </col2>
<col3>1.4051 </col3>
<orient>97.8105 </orient>
<X>8.7066 </X>
<Y>5.7841 </Y>
</outline>
<outline>
<col1>0.1859 </col1>
<col2>0.0637 </col2>
<col3>0.0116 </col3>
<orient>146.9633 </orient>
<X>15.1897 </X>
<Y>0.0171 </Y>
</outline>
<outline>
<col1>0.5543 </col1>
<col2>0.2208 </col2>
<col3>0.0960 </col3>
<orient>75.1980 </orient>
<X>10.3432 </X>
<Y>16.2178 </Y>
</outline>
<outline>
<col1>0.6821 </col1>
<col2>0.2292 </col2>
<col3>0.1523 </col3>
<orient>45.8703 </orient>
<X>7.9993 </X>
<Y>1.4383 </Y>
</outline>
<outline>
<col1>0.5885 </col1>
<col2>0.2255 </col2>
<col3>0.1120 </col3>
<orient>33.5355 </orient>
<X>8.8084 </X>
<Y>13.2491 </Y>
</outline>
<outline>
<col1>0.3385 </col1>
<col2>0.1710 </col2>
<col3>0.0405 </col3>
<orient>0.1604 </orient>
<X>5.6563 </X>
<Y>2.8033 </Y>
</outline>
<outline>
<col1>0.5962 </col1>
<col2>0.1308 </col2>
<col3>0.0655 </col3>
<orient>83.6567 </orient>
<X>10.7952 </X>
<Y>0.9204 </Y>
</outline>
<outline>
<col1>1.2855 </col1>
<col2>0.3858 </col2>
<col3>0.4586 </col3>
<orient>112.7633 </orient>
<X>3.8425 </X>
<Y>14.9782 </Y>
</outline>
<outline>
<col1>0.4959 </col1>
<col2>0.3662 </col2>
<col3>0.0908 </col3>
<orient>28.7173 </orient>
<X>2.7275 </X>
<Y>4.9825 </Y>
</outline>
<outline>
<col1>0.2635 </col1>
<col2>0.0895 </col2>
<col3>0.0232 </col3>
<orient>84.3951 </orient>
<X>7.6308 </X>
<Y>11.3983 </Y>
</outline>
<outline>
<col1>0.2434 </col1>
<col2>0.0710 </col2>
<col3>0.0169 </col3>
<orient>177.8067 </orient>
<X>11.8207 </X>
<Y>11.9956 </Y>
</outline>
<outline>
<col1>0.0749 </col1>
<col2>0.0214 </col2>
<col3>0.0011 </col3>
<orient>117.2130 </orient>
<X>13.8623 </X>
<Y>6.1226 </Y>
</outline>
<outline>
<col1>0.4200 </col1>
<col2>0.3458 </col2>
<col3>0.1075 </col3>
<orient>19.1054 </orient>
<X>10.0110 </X>
<Y>2.7011 </Y>
</outline>
<outline>
<col1>0.2376 </col1>
<col2>0.1044 </col2>
<col3>0.0205 </col3>
<orient>105.8974 </orient>
<X>13.1666 </X>
<Y>7.7425 </Y>
</outline>
<outline>
<col1>0.6737 </col1>
<col2>0.2211 </col2>
<col3>0.1470 </col3>
<orient>108.1231 </orient>
<X>7.6158 </X>
<Y>15.5766 </Y>
</outline>
<outline>
<col1>0.3967 </col1>
<col2>0.2324 </col2>
<col3>0.0795 </col3>
<orient>84.6234 </orient>
<X>8.4868 </X>
<Y>11.4264 </Y>
</outline>
<outline>
<col1>0.1193 </col1>
<col2>0.0554 </col2>
<col3>0.0040 </col3>
<orient>19.9731 </orient>
<X>14.5804 </X>
<Y>11.1128 </Y>
</outline>
<outline>
<col1>0.4543 </col1>
<col2>0.1935 </col2>
<col3>0.0440 </col3>
<orient>112.2175 </orient>
<X>9.5832 </X>
<Y>1.3579 </Y>
</outline>
<outline>
<col1>0.4535 </col1>
<col2>0.1496 </col2>
<col3>0.0674 </col3>
<orient>97.6680 </orient>
<X>17.0944 </X>
<Y>16.9997 </Y>
</outline>
<outline>
<col1>0.1589 </col1>
<col2>0.1200 </col2>
<col3>0.0141 </col3>
<orient>115.9763 </orient>
<X>16.6843 </X>
<Y>14.2496 </Y>
</outline>
<outline>
<col1>0.8803 </col1>
<col2>0.3276 </col2>
<col3>0.2869 </col3>
<orient>65.7218 </orient>
<X>14.1720 </X>
<Y>3.7825 </Y>
</outline>
<outline>
<col1>0.1278 </col1>
<col2>0.0380 </col2>
<col3>0.0044 </col3>
<orient>6.1404 </orient>
<X>5.3659 </X>
<Y>2.1552 </Y>
</outline>
<outline>
<col1>0.2268 </col1>
<col2>0.0658 </col2>
<col3>0.0132 </col3>
<orient>9.6227 </orient>
<X>14.5847 </X>
<Y>8.5434 </Y>
</outline>
<outline>
<col1>0.2636 </col1>
<col2>0.1195 </col2>
<col3>0.0264 </col3>
<orient>116.1793 </orient>
<X>14.7136 </X>
<Y>16.5833 </Y>
</outline>
<outline>
<col1>0.5099 </col1>
<col2>0.1880 </col2>
<col3>0.0633 </col3>
<orient>176.2884 </orient>
<X>7.4248 </X>
<Y>4.9283 </Y>
</outline>
<outline>
<col1>0.0660 </col1>
<col2>0.0231 </col2>
<col3>0.0015 </col3>
<orient>73.4411 </orient>
<X>4.6624 </X>
<Y>8.8368 </Y>
</outline>
<outline>
<col1>0.1534 </col1>
<col2>0.0818 </col2>
<col3>0.0063 </col3>
<orient>123.6738 </orient>
<X>4.6324 </X>
<Y>0.3070 </Y>
</outline>
<outline>
<col1>0.7718 </col1>
<col2>0.1593 </col2>
<col3>0.1159 </col3>
<orient>107.7117 </orient>
<X>16.9201 </X>
<Y>7.6107 </Y>
</outline>
<outline>
<col1>0.4988 </col1>
<col2>0.1021 </col2>
<col3>0.0496 </col3>
<orient>110.0984 </orient>
<X>16.7712 </X>
<Y>2.3509 </Y>
</outline>
<outline>
<col1>1.0341 </col1>
<col2>0.2813 </col2>
<col3>0.2679 </col3>
<orient>42.8735 </orient>
<X>15.9720 </X>
<Y>1.2187 </Y>
</outline>
<outline>
<col1>0.1758 </col1>
<col2>0.0473 </col2>
<col3>0.0077 </col3>
<orient>166.1684 </orient>
<X>6.8076 </X>
<Y>3.5073 </Y>
</outline>
<outline>
<col1>0.6962 </col1>
<col2>0.1427 </col2>
<col3>0.0992 </col3>
<orient>74.7866 </orient>
<X>9.4701 </X>
<Y>11.5487 </Y>
</outline>
<outline>
<col1>0.3849 </col1>
<col2>0.1050 </col2>
<col3>0.0329 </col3>
<orient>28.0860 </orient>
<X>5.8362 </X>
<Y>5.4174 </Y>
</outline>
<outline>
<col1>0.1281 </col1>
<col2>0.0763 </col2>
<col3>0.0049 </col3>
<orient>77.9495 </orient>
<X>5.6816 </X>
<Y>15.1519 </Y>
</outline>
<outline>
<col1>0.5940 </col1>
<col2>0.2124 </col2>
<col3>0.1207 </col3>
<orient>42.1813 </orient>
<X>0.4940 </X>
<Y>14.0305 </Y>
</outline>
<outline>
<col1>0.1561 </col1>
<col2>0.0869 </col2>
<col3>0.0068 </col3>
<orient>114.3894 </orient>
<X>7.0601 </X>
<Y>6.5089 </Y>
</outline>
<outline>
<col1>0.0004 </col1>
<col2>0.0001 </col2>
<col3>0.0000 </col3>
<orient>166.5821 </orient>
<X>11.8370 </X>
<Y>13.2387 </Y>
</outline>
<outline>
<col1>0.3355 </col1>
<col2>0.1094 </col2>
<col3>0.0344 </col3>
<orient>9.4018 </orient>
<X>8.3951 </X>
<Y>7.8441 </Y>
</outline>
<outline>
<col1>0.3454 </col1>
<col2>0.1805 </col2>
<col3>0.0605 </col3>
<orient>6.2185 </orient>
<X>7.5843 </X>
<Y>2.3584 </Y>
</outline>
<outline>
<col1>0.2366 </col1>
<col2>0.1696 </col2>
<col3>0.0266 </col3>
<orient>47.6235 </orient>
<X>11.2985 </X>
<Y>3.7895 </Y>
</outline>
<outline>
<col1>0.5207 </col1>
<col2>0.1192 </col2>
<col3>0.0595 </col3>
<orient>116.4071 </orient>
<X>5.8173 </X>
<Y>2.0860 </Y>
</outline>
<outline>
<col1>0.6118 </col1>
<col2>0.1664 </col2>
<col3>0.0977 </col3>
<orient>25.5687 </orient>
<X>11.2462 </X>
<Y>2.4075 </Y>
</outline>
<outline>
<col1>1.3692 </col1>
<col2>0.3757 </col2>
<col3>0.4391 </col3>
<orient>91.7287 </orient>
<X>0.7397 </X>
<Y>5.5609 </Y>
</outline>
<outline>
<col1>0.0766 </col1>
<col2>0.0673 </col2>
<col3>0.0044 </col3>
<orient>24.4229 </orient>
<X>5.1893 </X>
<Y>1.3731 </Y>
</outline>
<outline>
<col1>0.5966 </col1>
<col2>0.1952 </col2>
<col3>0.0963 </col3>
<orient>55.9509 </orient>
<X>5.7087 </X>
<Y>2.0913 </Y>
</outline>
<outline>
<col1>1.0588 </col1>
<col2>0.2063 </col2>
<col3>0.2002 </col3>
<orient>155.0909 </orient>
<X>14.4376 </X>
<Y>12.1977 </Y>
</outline>
<outline>
<col1>0.0872 </col1>
<col2>0.0655 </col2>
<col3>0.0029 </col3>
<orient>8.6274 </orient>
<X>17.3718 </X>
<Y>7.4489 </Y>
</outline>
<outline>
<col1>0.2108 </col1>
<col2>0.0699 </col2>
<col3>0.0130 </col3>
<orient>44.1305 </orient>
<X>10.2504 </X>
<Y>4.6367 </Y>
</outline>
<outline>
<col1>0.1748 </col1>
<col2>0.0703 </col2>
<col3>0.0061 </col3>
<orient>150.7505 </orient>
<X>11.9215 </X>
<Y>2.6700 </Y>
</outline>
<outline>
<col1>1.3318 </col1>
<col2>0.3229 </col2>
<col3>0.3537 </col3>
<orient>38.1705 </orient>
<X>11.9100 </X>
<Y>5.1095 </Y>
</outline>
<outline>
<col1>0.0456 </col1>
<col2>0.0356 </col2>
<col3>0.0008 </col3>
<orient>122.8160 </orient>
<X>14.3041 </X>
<Y>3.9716 </Y>
</outline>
<outline>
<col1>0.7453 </col1>
<col2>0.1835 </col2>
<col3>0.1333 </col3>
<orient>52.1133 </orient>
<X>12.0867 </X>
<Y>8.0402 </Y>
</outline>
<outline>
<col1>0.3918 </col1>
<col2>0.1068 </col2>
<col3>0.0390 </col3>
<orient>6.4242 </orient>
<X>4.0930 </X>
<Y>14.4158 </Y>
</outline>
<outline>
<col1>0.0752 </col1>
<col2>0.0338 </col2>
<col3>0.0022 </col3>
<orient>163.8565 </orient>
<X>5.3898 </X>
<Y>10.5017 </Y>
</outline>
<outline>
<col1>0.5508 </col1>
<col2>0.1726 </col2>
<col3>0.0681 </col3>
<orient>41.9925 </orient>
<X>10.0820 </X>
<Y>4.9766 </Y>
</outline>
<outline>
<col1>0.1748 </col1>
<col2>0.1184 </col2>
<col3>0.0103 </col3>
<orient>50.3365 </orient>
<X>10.8640 </X>
<Y>3.2009 </Y>
</outline>
<outline>
<col1>0.3307 </col1>
<col2>0.1254 </col2>
<col3>0.0407 </col3>
<orient>116.7745 </orient>
<X>9.2760 </X>
<Y>15.4711 </Y>
</outline>
<outline>
<col1>0.2182 </col1>
<col2>0.0738 </col2>
<col3>0.0080 </col3>
<orient>3.2008 </orient>
<X>3.6322 </X>
<Y>13.5047 </Y>
</outline>
<outline>
<col1>0.4523 </col1>
<col2>0.1619 </col2>
<col3>0.0723 </col3>
<orient>158.5807 </orient>
<X>1.6248 </X>
<Y>5.5639 </Y>
</outline>
<outline>
<col1>0.2797 </col1>
<col2>0.1118 </col2>
<col3>0.0302 </col3>
<orient>63.0819 </orient>
<X>5.7684 </X>
<Y>12.2870 </Y>
</outline>
<outline>
<col1>0.0995 </col1>
<col2>0.0443 </col2>
<col3>0.0022 </col3>
<orient>59.3248 </orient>
<X>4.1639 </X>
<Y>6.1017 </Y>
</outline>
<outline>
<col1>1.7252 </col1>
<col2>0.5321 </col2>
<col3>0.8405 </col3>
<orient>24.3347 </orient>
<X>8.0192 </X>
<Y>14.1883 </Y>
</outline>
<outline>
<col1>0.4599 </col1>
<col2>0.1165 </col2>
<col3>0.0511 </col3>
<orient>131.1610 </orient>
<X>14.2809 </X>
<Y>12.4402 </Y>
</outline>
<outline>
<col1>0.0617 </col1>
<col2>0.0380 </col2>
<col3>0.0012 </col3>
<orient>175.7699 </orient>
<X>1.8018 </X>
<Y>10.5442 </Y>
</outline>
<outline>
<col1>0.1105 </col1>
<col2>0.0654 </col2>
<col3>0.0052 </col3>
<orient>15.7145 </orient>
<X>6.0406 </X>
<Y>5.1809 </Y>
</outline>
<outline>
<col1>0.3124 </col1>
<col2>0.1143 </col2>
<col3>0.0339 </col3>
<orient>145.5137 </orient>
<X>5.6050 </X>
<Y>10.8055 </Y>
</outline>
<outline>
<col1>1.3512 </col1>
<col2>0.3635 </col2>
<col3>0.3918 </col3>
<orient>104.4322 </orient>
<X>15.0305 </X>
<Y>17.2244 </Y>
</outline>
<outline>
<col1>0.2449 </col1>
<col2>0.0683 </col2>
<col3>0.0152 </col3>
<orient>58.1872 </orient>
<X>5.2303 </X>
<Y>14.1415 </Y>
</outline>
<outline>
<col1>0.8298 </col1>
<col2>0.4997 </col2>
<col3>0.3236 </col3>
<orient>38.1448 </orient>
<X>12.5190 </X>
<Y>8.9969 </Y>
</outline>
<outline>
<col1>0.2290 </col1>
<col2>0.0734 </col2>
<col3>0.0162 </col3>
<orient>167.5314 </orient>
<X>9.7029 </X>
<Y>10.5193 </Y>
</outline>
<outline>
<col1>0.2677 </col1>
<col2>0.2427 </col2>
<col3>0.0400 </col3>
<orient>138.5249 </orient>
<X>5.5890 </X>
<Y>16.6743 </Y>
</outline>
<outline>
<col1>0.2243 </col1>
<col2>0.0467 </col2>
<col3>0.0104 </col3>
<orient>27.9104 </orient>
<X>7.4882 </X>
<Y>7.9810 </Y>
</outline>
<outline>
<col1>1.3124 </col1>
<col2>0.3155 </col2>
<col3>0.3681 </col3>
<orient>179.8697 </orient>
<X>16.7280 </X>
<Y>9.8570 </Y>
</outline>
<outline>
<col1>0.6329 </col1>
<col2>0.3618 </col2>
<col3>0.1935 </col3>
<orient>81.0153 </orient>
<X>6.7923 </X>
<Y>14.3384 </Y>
</outline>
<outline>
<col1>0.4638 </col1>
<col2>0.2076 </col2>
<col3>0.0717 </col3>
<orient>175.8626 </orient>
<X>3.5786 </X>
<Y>9.3939 </Y>
</outline>
<outline>
<col1>0.0296 </col1>
<col2>0.0141 </col2>
<col3>0.0002 </col3>
<orient>53.1377 </orient>
<X>4.0240 </X>
<Y>17.0939 </Y>
</outline>
<outline>
<col1>0.3386 </col1>
<col2>0.2056 </col2>
<col3>0.0470 </col3>
<orient>80.9326 </orient>
<X>0.7974 </X>
<Y>4.8838 </Y>
</outline>
<outline>
<col1>0.1423 </col1>
<col2>0.0337 </col2>
<col3>0.0040 </col3>
<orient>5.9812 </orient>
<X>0.3665 </X>
<Y>16.9001 </Y>
</outline>
<outline>
<col1>0.2706 </col1>
<col2>0.0805 </col2>
<col3>0.0210 </col3>
<orient>118.4246 </orient>
<X>16.5489 </X>
<Y>8.9177 </Y>
</outline>
<outline>
<col1>0.3321 </col1>
<col2>0.0410 </col2>
<col3>0.0068 </col3>
<orient>71.5707 </orient>
<X>6.5097 </X>
<Y>10.2770 </Y>
</outline>
<outline>
<col1>0.0405 </col1>
<col2>0.0211 </col2>
<col3>0.0004 </col3>
<orient>1.5689 </orient>
<X>10.6930 </X>
<Y>2.4863 </Y>
</outline>
<outline>
<col1>0.5007 </col1>
<col2>0.1204 </col2>
<col3>0.0533 </col3>
<orient>18.8893 </orient>
<X>4.8148 </X>
<Y>0.1573 </Y>
</outline>
<outline>
<col1>0.3470 </col1>
<col2>0.1692 </col2>
<col3>0.0497 </col3>
<orient>110.6127 </orient>
<X>0.3662 </X>
<Y>1.8353 </Y>
</outline>
<outline>
<col1>1.0787 </col1>
<col2>0.3466 </col2>
<col3>0.3623 </col3>
<orient>164.1187 </orient>
<X>1.0822 </X>
<Y>14.4212 </Y>
</outline>
<outline>
<col1>0.6641 </col1>
<col2>0.2520 </col2>
<col3>0.1569 </col3>
<orient>114.2052 </orient>
<X>1.9827 </X>
<Y>9.1219 </Y>
</outline>
<outline>
<col1>0.4480 </col1>
<col2>0.1778 </col2>
<col3>0.0553 </col3>
<orient>18.5942 </orient>
<X>0.3706 </X>
<Y>0.0763 </Y>
</outline>
<outline>
<col1>0.1007 </col1>
<col2>0.0794 </col2>
<col3>0.0040 </col3>
<orient>33.5713 </orient>
<X>8.1487 </X>
<Y>9.1415 </Y>
</outline>
<outline>
<col1>0.3129 </col1>
<col2>0.1262 </col2>
<col3>0.0268 </col3>
<orient>146.4936 </orient>
<X>11.8837 </X>
<Y>15.3663 </Y>
</outline>
<outline>
<col1>0.7028 </col1>
<col2>0.3509 </col2>
<col3>0.1233 </col3>
<orient>9.3258 </orient>
<X>12.8092 </X>
<Y>6.6565 </Y>
</outline>
<outline>
<col1>0.5668 </col1>
<col2>0.1782 </col2>
<col3>0.0990 </col3>
<orient>80.2725 </orient>
<X>4.4050 </X>
<Y>8.3041 </Y>
</outline>
<outline>
<col1>0.9347 </col1>
<col2>0.2421 </col2>
<col3>0.2244 </col3>
<orient>156.5063 </orient>
<X>0.7458 </X>
<Y>13.1048 </Y>
</outline>
<outline>
<col1>0.4120 </col1>
<col2>0.1288 </col2>
<col3>0.0480 </col3>
<orient>125.6008 </orient>
<X>6.9836 </X>
<Y>9.7299 </Y>
</outline>
<outline>
<col1>2.4989 </col1>
<col2>0.4934 </col2>
<col3>1.2193 </col3>
<orient>127.3712 </orient>
<X>10.4305 </X>
<Y>16.6945 </Y>
</outline>
<outline>
<col1>0.0575 </col1>
<col2>0.0558 </col2>
<col3>0.0016 </col3>
<orient>163.6564 </orient>
<X>4.1495 </X>
<Y>15.3540 </Y>
</outline>
<outline>
<col1>0.3373 </col1>
<col2>0.1714 </col2>
<col3>0.0297 </col3>
<orient>108.0273 </orient>
<X>10.3373 </X>
<Y>15.7872 </Y>
</outline>
<outline>
<col1>0.1429 </col1>
<col2>0.0683 </col2>
<col3>0.0083 </col3>
<orient>60.7033 </orient>
<X>11.9952 </X>
<Y>17.3117 </Y>
</outline>
<outline>
<col1>0.6541 </col1>
<col2>0.1229 </col2>
<col3>0.0775 </col3>
<orient>147.7210 </orient>
<X>17.4989 </X>
<Y>12.2735 </Y>
</outline>
<outline>
<col1>0.3439 </col1>
<col2>0.1154 </col2>
<col3>0.0333 </col3>
<orient>122.8197 </orient>
<X>12.7484 </X>
<Y>8.7914 </Y>
</outline>
<outline>
<col1>0.1782 </col1>
<col2>0.1321 </col2>
<col3>0.0129 </col3>
<orient>66.4504 </orient>
<X>6.0668 </X>
<Y>11.5647 </Y>
</outline>
<outline>
<col1>0.4051 </col1>
<col2>0.0968 </col2>
<col3>0.0342 </col3>
<orient>40.5014 </orient>
<X>14.8743 </X>
<Y>4.5023 </Y>
</outline>
<outline>
<col1>0.0280 </col1>
<col2>0.0095 </col2>
<col3>0.0002 </col3>
<orient>7.3373 </orient>
<X>14.2124 </X>
<Y>17.4934 </Y>
</outline>
<outline>
<col1>0.6606 </col1>
<col2>0.2563 </col2>
<col3>0.1380 </col3>
<orient>61.7685 </orient>
<X>6.6128 </X>
<Y>15.3944 </Y>
</outline>
<outline>
<col1>0.4264 </col1>
<col2>0.0485 </col2>
<col3>0.0104 </col3>
<orient>76.8617 </orient>
<X>17.4304 </X>
<Y>14.3649 </Y>
</outline>
<outline>
<col1>1.8526 </col1>
<col2>0.3878 </col2>
<col3>0.7030 </col3>
<orient>33.9000 </orient>
<X>2.7991 </X>
<Y>16.3397 </Y>
</outline>
<outline>
<col1>0.0272 </col1>
<col2>0.0170 </col2>
<col3>0.0002 </col3>
<orient>107.5284 </orient>
<X>4.4368 </X>
<Y>11.5127 </Y>
</outline>
<outline>
<col1>1.3078 </col1>
<col2>0.3342 </col2>
<col3>0.3827 </col3>
<orient>5.1135 </orient>
<X>15.6913 </X>
<Y>16.6702 </Y>
</outline>
<outline>
<col1>0.2423 </col1>
<col2>0.2316 </col2>
<col3>0.0482 </col3>
<orient>166.3991 </orient>
<X>14.2615 </X>
<Y>16.8638 </Y>
</outline>
<outline>
<col1>0.1840 </col1>
<col2>0.1120 </col2>
<col3>0.0103 </col3>
<orient>163.6361 </orient>
<X>10.7995 </X>
<Y>5.6008 </Y>
</outline>
<outline>
<col1>1.1352 </col1>
<col2>0.3720 </col2>
<col3>0.3464 </col3>
<orient>111.5365 </orient>
<X>2.8659 </X>
<Y>9.6433 </Y>
</outline>
<outline>
<col1>0.9200 </col1>
<col2>0.3146 </col2>
<col3>0.2464 </col3>
<orient>151.3001 </orient>
<X>5.4961 </X>
<Y>5.4001 </Y>
</outline>
<outline>
<col1>0.6943 </col1>
<col2>0.2120 </col2>
<col3>0.1429 </col3>
<orient>127.9029 </orient>
<X>2.2584 </X>
<Y>16.8716 </Y>
</outline>
<outline>
<col1>0.0871 </col1>
<col2>0.0841 </col2>
<col3>0.0071 </col3>
<orient>127.1845 </orient>
<X>3.5552 </X>
<Y>7.1277 </Y>
</outline>
<outline>
<col1>1.6209 </col1>
<col2>0.4607 </col2>
<col3>0.6968 </col3>
<orient>164.8470 </orient>
<X>0.3328 </X>
<Y>9.8118 </Y>
</outline>
<outline>
<col1>0.1746 </col1>
<col2>0.0804 </col2>
<col3>0.0085 </col3>
<orient>108.9362 </orient>
<X>4.7288 </X>
<Y>10.4859 </Y>
</outline>
<outline>
<col1>0.2299 </col1>
<col2>0.0485 </col2>
<col3>0.0109 </col3>
<orient>55.7515 </orient>
<X>7.6540 </X>
<Y>5.9191 </Y>
</outline>
<outline>
<col1>0.5148 </col1>
<col2>0.1656 </col2>
<col3>0.0834 </col3>
<orient>52.0924 </orient>
<X>0.9987 </X>
<Y>4.4823 </Y>
</outline>
<outline>
<col1>0.1404 </col1>
<col2>0.0402 </col2>
<col3>0.0032 </col3>
<orient>8.4831 </orient>
<X>13.5911 </X>
<Y>2.1051 </Y>
</outline>
<outline>
<col1>0.0654 </col1>
<col2>0.0134 </col2>
<col3>0.0008 </col3>
<orient>176.5323 </orient>
<X>3.2423 </X>
<Y>6.7249 </Y>
</outline>
<outline>
<col1>0.3470 </col1>
<col2>0.1215 </col2>
<col3>0.0348 </col3>
<orient>10.3501 </orient>
<X>2.4998 </X>
<Y>5.8134 </Y>
</outline>
<outline>
<col1>1.5093 </col1>
<col2>0.3284 </col2>
<col3>0.4937 </col3>
<orient>60.3641 </orient>
<X>2.3464 </X>
<Y>8.6663 </Y>
</outline>
<outline>
<col1>1.2122 </col1>
<col2>0.7602 </col2>
<col3>0.7303 </col3>
<orient>70.9999 </orient>
<X>16.2966 </X>
<Y>2.8846 </Y>
</outline>
<outline>
<col1>0.0269 </col1>
<col2>0.0149 </col2>
<col3>0.0002 </col3>
<orient>144.2944 </orient>
<X>2.6591 </X>
<Y>14.9722 </Y>
</outline>
<outline>
<col1>0.0301 </col1>
<col2>0.0080 </col2>
<col3>0.0002 </col3>
<orient>105.5429 </orient>
<X>8.1660 </X>
<Y>1.7702 </Y>
</outline>
<outline>
<col1>0.1321 </col1>
<col2>0.0454 </col2>
<col3>0.0059 </col3>
<orient>68.1100 </orient>
<X>7.2897 </X>
<Y>5.4299 </Y>
</outline>
<outline>
<col1>0.2704 </col1>
<col2>0.2213 </col2>
<col3>0.0299 </col3>
<orient>39.4210 </orient>
<X>16.9426 </X>
<Y>3.5373 </Y>
</outline>
<outline>
<col1>0.5215 </col1>
<col2>0.1770 </col2>
<col3>0.0895 </col3>
<orient>174.9505 </orient>
<X>3.1271 </X>
<Y>7.6567 </Y>
</outline>
<outline>
<col1>0.4832 </col1>
<col2>0.3683 </col2>
<col3>0.0890 </col3>
<orient>124.0796 </orient>
<X>2.1869 </X>
<Y>11.8956 </Y>
</outline>
<outline>
<col1>0.5076 </col1>
<col2>0.1418 </col2>
<col3>0.0691 </col3>
<orient>117.7049 </orient>
<X>6.9237 </X>
<Y>4.4312 </Y>
</outline>
<outline>
<col1>0.3762 </col1>
<col2>0.1258 </col2>
<col3>0.0473 </col3>
<orient>72.8233 </orient>
<X>12.9315 </X>
<Y>5.2626 </Y>
</outline>
<outline>
<col1>0.1714 </col1>
<col2>0.0910 </col2>
<col3>0.0130 </col3>
<orient>50.6351 </orient>
<X>6.0212 </X>
<Y>1.5999 </Y>
</outline>
<outline>
<col1>0.1334 </col1>
<col2>0.0947 </col2>
<col3>0.0063 </col3>
<orient>124.1405 </orient>
<X>5.1907 </X>
<Y>7.7423 </Y>
</outline>
<outline>
<col1>1.6117 </col1>
<col2>0.3279 </col2>
<col3>0.4740 </col3>
<orient>173.8741 </orient>
<X>6.2140 </X>
<Y>17.5240 </Y>
</outline>
<outline>
<col1>0.2922 </col1>
<col2>0.0958 </col2>
<col3>0.0279 </col3>
<orient>74.3342 </orient>
<X>13.4114 </X>
<Y>3.0405 </Y>
</outline>
<outline>
<col1>0.0325 </col1>
<col2>0.0304 </col2>
<col3>0.0005 </col3>
<orient>27.0453 </orient>
<X>11.3049 </X>
<Y>5.5499 </Y>
</outline>
<outline>
<col1>0.1143 </col1>
<col2>0.0364 </col2>
<col3>0.0040 </col3>
<orient>71.9620 </orient>
<X>7.6195 </X>
<Y>6.9688 </Y>
</outline>
<outline>
<col1>0.2694 </col1>
<col2>0.0282 </col2>
<col3>0.0049 </col3>
<orient>158.7018 </orient>
<X>16.1818 </X>
<Y>16.2636 </Y>
</outline>
<outline>
<col1>0.3476 </col1>
<col2>0.1204 </col2>
<col3>0.0418 </col3>
<orient>160.5122 </orient>
<X>9.2728 </X>
<Y>10.8759 </Y>
</outline>
<outline>
<col1>0.0455 </col1>
<col2>0.0253 </col2>
<col3>0.0006 </col3>
<orient>83.0501 </orient>
<X>6.5587 </X>
<Y>14.0763 </Y>
</outline>
<outline>
<col1>0.7836 </col1>
<col2>0.2422 </col2>
<col3>0.1888 </col3>
<orient>178.1646 </orient>
<X>10.9840 </X>
<Y>8.0136 </Y>
</outline>
<outline>
<col1>0.4438 </col1>
<col2>0.1637 </col2>
<col3>0.0706 </col3>
<orient>114.4429 </orient>
<X>10.0129 </X>
<Y>14.1327 </Y>
</outline>
<outline>
<col1>0.1555 </col1>
<col2>0.0601 </col2>
<col3>0.0047 </col3>
<orient>54.3905 </orient>
<X>5.6919 </X>
<Y>16.1866 </Y>
</outline>
<outline>
<col1>0.0800 </col1>
<col2>0.0551 </col2>
<col3>0.0022 </col3>
<orient>15.5420 </orient>
<X>17.2037 </X>
<Y>6.2178 </Y>
</outline>
<outline>
<col1>0.2337 </col1>
<col2>0.2068 </col2>
<col3>0.0373 </col3>
<orient>32.6358 </orient>
<X>11.2176 </X>
<Y>10.5234 </Y>
</outline>
<outline>
<col1>0.0472 </col1>
<col2>0.0154 </col2>
<col3>0.0007 </col3>
<orient>44.1980 </orient>
<X>8.3350 </X>
<Y>15.7204 </Y>
</outline>
<outline>
<col1>0.3367 </col1>
<col2>0.0567 </col2>
<col3>0.0095 </col3>
<orient>116.7129 </orient>
<X>5.7818 </X>
<Y>13.3746 </Y>
</outline>
<outline>
<col1>0.4482 </col1>
<col2>0.1837 </col2>
<col3>0.0683 </col3>
<orient>7.0073 </orient>
<X>9.0319 </X>
<Y>7.3084 </Y>
</outline>
<outline>
<col1>0.1078 </col1>
<col2>0.0579 </col2>
<col3>0.0058 </col3>
<orient>126.6061 </orient>
<X>14.1595 </X>
<Y>5.9503 </Y>
</outline>
<outline>
<col1>0.1684 </col1>
<col2>0.1548 </col2>
<col3>0.0130 </col3>
<orient>27.8422 </orient>
<X>17.1221 </X>
<Y>5.8563 </Y>
</outline>
<outline>
<col1>0.1613 </col1>
<col2>0.0386 </col2>
<col3>0.0060 </col3>
<orient>57.7357 </orient>
<X>1.8793 </X>
<Y>5.1116 </Y>
</outline>
<outline>
<col1>0.4522 </col1>
<col2>0.2951 </col2>
<col3>0.0710 </col3>
<orient>143.6705 </orient>
<X>5.0515 </X>
<Y>1.1914 </Y>
</outline>
<outline>
<col1>0.2154 </col1>
<col2>0.0709 </col2>
<col3>0.0152 </col3>
<orient>165.8167 </orient>
<X>12.6926 </X>
<Y>6.3552 </Y>
</outline>
<outline>
<col1>1.5352 </col1>
<col2>0.3061 </col2>
<col3>0.4662 </col3>
<orient>119.6402 </orient>
<X>2.8735 </X>
<Y>1.8279 </Y>
</outline>
<outline>
<col1>0.9505 </col1>
<col2>0.1996 </col2>
<col3>0.1880 </col3>
<orient>0.0826 </orient>
<X>16.9596 </X>
<Y>16.7274 </Y>
</outline>
<outline>
<col1>0.2809 </col1>
<col2>0.1442 </col2>
<col3>0.0400 </col3>
<orient>174.2701 </orient>
<X>9.4059 </X>
<Y>6.4030 </Y>
</outline>
<outline>
<col1>0.7530 </col1>
<col2>0.1957 </col2>
<col3>0.1346 </col3>
<orient>102.4884 </orient>
<X>12.9185 </X>
<Y>1.5099 </Y>
</outline>
<outline>
<col1>0.2014 </col1>
<col2>0.1449 </col2>
<col3>0.0167 </col3>
<orient>165.5101 </orient>
<X>15.8411 </X>
<Y>3.6093 </Y>
</outline>
<outline>
<col1>1.2161 </col1>
<col2>0.3438 </col2>
<col3>0.3896 </col3>
<orient>90.6389 </orient>
<X>11.6243 </X>
<Y>11.3564 </Y>
</outline>
<outline>
<col1>0.2209 </col1>
<col2>0.0658 </col2>
<col3>0.0136 </col3>
<orient>177.8110 </orient>
<X>11.5161 </X>
<Y>12.3074 </Y>
</outline>
<outline>
<col1>0.4313 </col1>
<col2>0.1431 </col2>
<col3>0.0617 </col3>
<orient>80.1157 </orient>
<X>13.2494 </X>
<Y>6.0176 </Y>
</outline>
<outline>
<col1>0.9280 </col1>
<col2>0.2331 </col2>
<col3>0.1819 </col3>
<orient>115.2980 </orient>
<X>5.6959 </X>
<Y>14.5252 </Y>
</outline>
<outline>
<col1>0.7635 </col1>
<col2>0.2433 </col2>
<col3>0.1677 </col3>
<orient>93.8832 </orient>
<X>13.3604 </X>
<Y>15.4777 </Y>
</outline>
<outline>
<col1>0.1421 </col1>
<col2>0.0449 </col2>
<col3>0.0032 </col3>
<orient>37.9701 </orient>
<X>6.1456 </X>
<Y>8.7058 </Y>
</outline>
<outline>
<col1>1.6523 </col1>
<col2>0.4874 </col2>
<col3>0.7904 </col3>
<orient>122.6365 </orient>
<X>1.1478 </X>
<Y>14.3796 </Y>
</outline>
<outline>
<col1>0.3434 </col1>
<col2>0.0694 </col2>
<col3>0.0238 </col3>
<orient>61.4069 </orient>
<X>11.0126 </X>
<Y>9.6983 </Y>
</outline>
<outline>
<col1>0.5874 </col1>
<col2>0.2186 </col2>
<col3>0.0921 </col3>
<orient>176.0487 </orient>
<X>10.8883 </X>
<Y>11.2341 </Y>
</outline>
<outline>
<col1>0.4998 </col1>
<col2>0.3309 </col2>
<col3>0.0854 </col3>
<orient>6.1788 </orient>
<X>10.3066 </X>
<Y>5.2334 </Y>
</outline>
<outline>
<col1>0.1612 </col1>
<col2>0.1218 </col2>
<col3>0.0167 </col3>
<orient>12.5430 </orient>
<X>3.7425 </X>
<Y>4.6507 </Y>
</outline>
<outline>
<col1>0.3507 </col1>
<col2>0.2056 </col2>
<col3>0.0666 </col3>
<orient>30.5949 </orient>
<X>17.2982 </X>
<Y>10.6225 </Y>
</outline>
<outline>
<col1>0.1745 </col1>
<col2>0.1271 </col2>
<col3>0.0111 </col3>
<orient>132.4937 </orient>
<X>3.0999 </X>
<Y>12.2976 </Y>
</outline>
<outline>
<col1>0.8450 </col1>
<col2>0.2292 </col2>
<col3>0.1855 </col3>
<orient>37.6555 </orient>
<X>13.5883 </X>
<Y>9.2328 </Y>
</outline>
<outline>
<col1>0.6864 </col1>
<col2>0.2559 </col2>
<col3>0.1568 </col3>
<orient>168.8236 </orient>
<X>3.6161 </X>
<Y>6.7235 </Y>
</outline>
<outline>
<col1>0.3684 </col1>
<col2>0.0720 </col2>
<col3>0.0265 </col3>
<orient>48.1097 </orient>
<X>11.5571 </X>
<Y>11.5356 </Y>
</outline>
<outline>
<col1>1.0895 </col1>
<col2>0.4576 </col2>
<col3>0.3709 </col3>
<orient>113.2694 </orient>
<X>15.8829 </X>
<Y>1.4174 </Y>
</outline>
<outline>
<col1>0.7692 </col1>
<col2>0.1525 </col2>
<col3>0.1169 </col3>
<orient>169.1071 </orient>
<X>11.9474 </X>
<Y>14.4677 </Y>
</outline>
<outline>
<col1>0.1708 </col1>
<col2>0.0653 </col2>
<col3>0.0056 </col3>
<orient>23.0278 </orient>
<X>0.2309 </X>
<Y>16.8954 </Y>
</outline>
<outline>
<col1>0.3569 </col1>
<col2>0.1332 </col2>
<col3>0.0462 </col3>
<orient>96.4820 </orient>
<X>5.9694 </X>
<Y>12.7166 </Y>
</outline>
<outline>
<col1>0.2371 </col1>
<col2>0.0464 </col2>
<col3>0.0109 </col3>
<orient>91.1192 </orient>
<X>11.2297 </X>
<Y>15.1818 </Y>
</outline>
<outline>
<col1>0.4272 </col1>
<col2>0.0919 </col2>
<col3>0.0353 </col3>
<orient>28.2622 </orient>
<X>14.9771 </X>
<Y>0.7548 </Y>
</outline>
<outline>
<col1>1.2353 </col1>
<col2>0.3020 </col2>
<col3>0.3686 </col3>
<orient>0.4824 </orient>
<X>11.5157 </X>
<Y>5.6953 </Y>
</outline>
<outline>
<col1>0.8717 </col1>
<col2>0.2169 </col2>
<col3>0.1766 </col3>
<orient>153.8632 </orient>
<X>0.1971 </X>
<Y>4.7932 </Y>
</outline>
<outline>
<col1>0.3423 </col1>
<col2>0.1211 </col2>
<col3>0.0380 </col3>
<orient>177.4709 </orient>
<X>0.2113 </X>
<Y>3.1498 </Y>
</outline>
<outline>
<col1>0.0077 </col1>
<col2>0.0034 </col2>
<col3>0.0000 </col3>
<orient>42.7274 </orient>
<X>0.1088 </X>
<Y>0.7813 </Y>
</outline>
<outline>
<col1>0.5722 </col1>
<col2>0.1168 </col2>
<col3>0.0667 </col3>
<orient>125.8498 </orient>
<X>8.2584 </X>
<Y>14.3170 </Y>
</outline>
<outline>
<col1>0.7445 </col1>
<col2>0.2448 </col2>
<col3>0.1773 </col3>
<orient>154.7060 </orient>
<X>17.1898 </X>
<Y>5.4781 </Y>
</outline>
<outline>
<col1>0.2260 </col1>
<col2>0.0504 </col2>
<col3>0.0112 </col3>
<orient>35.5141 </orient>
<X>13.4314 </X>
<Y>0.6549 </Y>
</outline>
<outline>
<col1>1.1893 </col1>
<col2>0.7129 </col2>
<col3>0.8471 </col3>
<orient>178.1682 </orient>
<X>4.0391 </X>
<Y>10.8092 </Y>
</outline>
<outline>
<col1>0.4159 </col1>
<col2>0.1408 </col2>
<col3>0.0475 </col3>
<orient>71.4407 </orient>
<X>10.7234 </X>
<Y>12.5559 </Y>
</outline>
<outline>
<col1>0.4362 </col1>
<col2>0.1456 </col2>
<col3>0.0526 </col3>
<orient>101.2351 </orient>
<X>8.0506 </X>
<Y>8.1016 </Y>
</outline>
<outline>
<col1>0.9012 </col1>
<col2>0.3402 </col2>
<col3>0.2153 </col3>
<orient>5.7815 </orient>
<X>16.6202 </X>
<Y>7.4128 </Y>
</outline>
<outline>
<col1>1.1743 </col1>
<col2>0.3813 </col2>
<col3>0.4469 </col3>
<orient>85.4610 </orient>
<X>0.6952 </X>
<Y>1.2735 </Y>
</outline>
<outline>
<col1>0.2858 </col1>
<col2>0.0604 </col2>
<col3>0.0154 </col3>
<orient>28.9811 </orient>
<X>4.1656 </X>
<Y>15.9764 </Y>
</outline>
<outline>
<col1>0.4774 </col1>
<col2>0.1646 </col2>
<col3>0.0783 </col3>
<orient>130.2637 </orient>
<X>10.0198 </X>
<Y>10.4995 </Y>
</outline>
<outline>
<col1>0.0072 </col1>
<col2>0.0050 </col2>
<col3>0.0000 </col3>
<orient>46.2208 </orient>
<X>13.9375 </X>
<Y>5.2150 </Y>
</outline>
<outline>
<col1>0.8326 </col1>
<col2>0.2012 </col2>
<col3>0.0838 </col3>
<orient>21.9934 </orient>
<X>11.2536 </X>
<Y>2.5490 </Y>
</outline>
<outline>
<col1>0.8298 </col1>
<col2>0.2876 </col2>
<col3>0.1996 </col3>
<orient>133.2257 </orient>
<X>3.8013 </X>
<Y>8.9933 </Y>
</outline>
<outline>
<col1>0.1141 </col1>
<col2>0.0379 </col2>
<col3>0.0034 </col3>
<orient>47.0104 </orient>
<X>16.7370 </X>
<Y>2.9533 </Y>
</outline>
<outline>
<col1>0.6265 </col1>
<col2>0.2035 </col2>
<col3>0.1091 </col3>
<orient>43.4402 </orient>
<X>5.0615 </X>
<Y>5.2609 </Y>
</outline>
<outline>
<col1>0.1447 </col1>
<col2>0.0695 </col2>
<col3>0.0061 </col3>
<orient>13.6626 </orient>
<X>2.7987 </X>
<Y>6.8387 </Y>
</outline>
<outline>
<col1>0.4845 </col1>
<col2>0.3593 </col2>
<col3>0.1336 </col3>
<orient>156.4730 </orient>
<X>4.1844 </X>
<Y>6.8017 </Y>
</outline>
<outline>
<col1>0.0480 </col1>
<col2>0.0291 </col2>
<col3>0.0013 </col3>
<orient>104.4304 </orient>
<X>10.1884 </X>
<Y>4.2033 </Y>
</outline>
<outline>
<col1>0.2611 </col1>
<col2>0.0862 </col2>
<col3>0.0225 </col3>
<orient>60.3452 </orient>
<X>8.5012 </X>
<Y>8.1986 </Y>
</outline>
<outline>
<col1>0.5205 </col1>
<col2>0.2811 </col2>
<col3>0.1325 </col3>
<orient>5.0398 </orient>
<X>15.3327 </X>
<Y>1.2779 </Y>
</outline>
<outline>
<col1>0.4765 </col1>
<col2>0.0956 </col2>
<col3>0.0454 </col3>
<orient>69.8577 </orient>
<X>16.0430 </X>
<Y>10.2309 </Y>
</outline>
<outline>
<col1>0.6325 </col1>
<col2>0.2418 </col2>
<col3>0.1464 </col3>
<orient>137.3026 </orient>
<X>13.4962 </X>
<Y>11.7569 </Y>
</outline>
<outline>
<col1>0.2644 </col1>
<col2>0.1737 </col2>
<col3>0.0230 </col3>
<orient>73.0608 </orient>
<X>2.5773 </X>
<Y>12.4506 </Y>
</outline>
<outline>
<col1>0.3527 </col1>
<col2>0.1106 </col2>
<col3>0.0375 </col3>
<orient>7.8870 </orient>
<X>2.9834 </X>
<Y>14.4167 </Y>
</outline>
<outline>
<col1>0.3412 </col1>
<col2>0.1137 </col2>
<col3>0.0371 </col3>
<orient>150.0829 </orient>
<X>9.8440 </X>
<Y>5.0404 </Y>
</outline>
<outline>
<col1>0.0794 </col1>
<col2>0.0259 </col2>
<col3>0.0020 </col3>
<orient>7.5710 </orient>
<X>12.8671 </X>
<Y>6.8716 </Y>
</outline>
<outline>
<col1>1.7046 </col1>
<col2>0.9861 </col2>
<col3>1.5850 </col3>
<orient>100.5743 </orient>
<X>0.5438 </X>
<Y>8.7559 </Y>
</outline>
<outline>
<col1>0.1049 </col1>
<col2>0.0252 </col2>
<col3>0.0024 </col3>
<orient>53.4218 </orient>
<X>4.2194 </X>
<Y>15.4456 </Y>
</outline>
<outline>
<col1>0.0294 </col1>
<col2>0.0228 </col2>
<col3>0.0003 </col3>
<orient>171.0468 </orient>
<X>14.6608 </X>
<Y>11.9445 </Y>
</outline>
<outline>
<col1>0.7737 </col1>
<col2>0.1578 </col2>
<col3>0.1220 </col3>
<orient>48.3833 </orient>
<X>9.9489 </X>
<Y>8.0100 </Y>
</outline>
<outline>
<col1>0.9251 </col1>
<col2>0.4032 </col2>
<col3>0.2702 </col3>
<orient>109.7173 </orient>
<X>12.0069 </X>
<Y>4.4199 </Y>
</outline>
<outline>
<col1>0.1375 </col1>
<col2>0.1122 </col2>
<col3>0.0077 </col3>
<orient>10.4241 </orient>
<X>15.5237 </X>
<Y>17.1176 </Y>
</outline>
<outline>
<col1>0.1588 </col1>
<col2>0.0902 </col2>
<col3>0.0090 </col3>
<orient>141.7568 </orient>
<X>1.0672 </X>
<Y>15.8147 </Y>
</outline>
<outline>
<col1>0.2993 </col1>
<col2>0.1180 </col2>
<col3>0.0338 </col3>
<orient>91.9289 </orient>
<X>7.4296 </X>
<Y>2.4627 </Y>
</outline>
<outline>
<col1>1.0649 </col1>
<col2>0.2361 </col2>
<col3>0.2513 </col3>
<orient>144.4475 </orient>
<X>14.2972 </X>
<Y>11.8649 </Y>
</outline>
<outline>
<col1>3.3655 </col1>
<col2>0.6961 </col2>
<col3>2.1052 </col3>
<orient>14.6031 </orient>
<X>11.3984 </X>
<Y>2.8931 </Y>
</outline>
<outline>
<col1>0.4484 </col1>
<col2>0.0967 </col2>
<col3>0.0384 </col3>
<orient>82.3819 </orient>
<X>13.0422 </X>
<Y>15.0136 </Y>
</outline>
<outline>
<col1>0.5484 </col1>
<col2>0.1004 </col2>
<col3>0.0519 </col3>
<orient>35.1438 </orient>
<X>7.2992 </X>
<Y>9.4626 </Y>
</outline>
<outline>
<col1>0.1160 </col1>
<col2>0.0905 </col2>
<col3>0.0052 </col3>
<orient>6.7642 </orient>
<X>2.4513 </X>
<Y>11.8787 </Y>
</outline>
<outline>
<col1>0.3075 </col1>
<col2>0.2222 </col2>
<col3>0.0365 </col3>
<orient>148.3138 </orient>
<X>3.4638 </X>
<Y>13.0743 </Y>
</outline>
<outline>
<col1>0.9608 </col1>
<col2>0.4441 </col2>
<col3>0.2546 </col3>
<orient>74.4733 </orient>
<X>2.8911 </X>
<Y>3.7263 </Y>
</outline>
<outline>
<col1>0.0739 </col1>
<col2>0.0319 </col2>
<col3>0.0012 </col3>
<orient>71.5787 </orient>
<X>3.5623 </X>
<Y>3.0213 </Y>
</outline>
<outline>
<col1>0.1419 </col1>
<col2>0.0334 </col2>
<col3>0.0046 </col3>
<orient>53.0022 </orient>
<X>8.1875 </X>
<Y>3.4472 </Y>
</outline>
<outline>
<col1>0.0932 </col1>
<col2>0.0625 </col2>
<col3>0.0029 </col3>
<orient>149.6759 </orient>
<X>8.0044 </X>
<Y>1.7399 </Y>
</outline>
<outline>
<col1>0.6811 </col1>
<col2>0.1523 </col2>
<col3>0.0987 </col3>
<orient>159.3729 </orient>
<X>16.8941 </X>
<Y>11.5361 </Y>
</outline>
<outline>
<col1>0.0157 </col1>
<col2>0.0086 </col2>
<col3>0.0001 </col3>
<orient>51.7712 </orient>
<X>12.2984 </X>
<Y>3.7358 </Y>
</outline>
<outline>
<col1>0.3051 </col1>
<col2>0.0925 </col2>
<col3>0.0257 </col3>
<orient>25.6188 </orient>
<X>0.6783 </X>
<Y>10.4466 </Y>
</outline>
<outline>
<col1>1.6500 </col1>
<col2>0.7624 </col2>
<col3>1.0372 </col3>
<orient>81.8521 </orient>
<X>4.8026 </X>
<Y>1.1989 </Y>
</outline>
<outline>
<col1>0.0798 </col1>
<col2>0.0319 </col2>
<col3>0.0020 </col3>
<orient>105.2357 </orient>
<X>1.9420 </X>
<Y>8.1314 </Y>
</outline>
<outline>
<col1>0.7837 </col1>
<col2>0.2732 </col2>
<col3>0.2130 </col3>
<orient>151.7502 </orient>
<X>15.9472 </X>
<Y>6.2760 </Y>
</outline>
<outline>
<col1>0.3427 </col1>
<col2>0.1144 </col2>
<col3>0.0387 </col3>
<orient>94.0781 </orient>
<X>14.0469 </X>
<Y>12.6628 </Y>
</outline>
<outline>
<col1>0.8512 </col1>
<col2>0.2553 </col2>
<col3>0.2093 </col3>
<orient>54.6104 </orient>
<X>3.1937 </X>
<Y>17.2923 </Y>
</outline>
<outline>
<col1>0.3966 </col1>
<col2>0.1519 </col2>
<col3>0.0573 </col3>
<orient>35.2003 </orient>
<X>7.6567 </X>
<Y>5.0076 </Y>
</outline>
<outline>
<col1>0.7184 </col1>
<col2>0.3769 </col2>
<col3>0.2675 </col3>
<orient>1.0089 </orient>
<X>9.4062 </X>
<Y>5.7411 </Y>
</outline>
<outline>
<col1>0.8829 </col1>
<col2>0.1702 </col2>
<col3>0.1464 </col3>
<orient>124.6328 </orient>
<X>10.9438 </X>
<Y>9.4105 </Y>
</outline>
<outline>
<col1>0.9032 </col1>
<col2>0.4518 </col2>
<col3>0.3180 </col3>
<orient>178.3198 </orient>
<X>2.2694 </X>
<Y>12.0669 </Y>
</outline>
<outline>
<col1>0.7824 </col1>
<col2>0.2941 </col2>
<col3>0.2197 </col3>
<orient>89.8658 </orient>
<X>6.4138 </X>
<Y>3.2330 </Y>
</outline>
<outline>
<col1>0.1251 </col1>
<col2>0.1044 </col2>
<col3>0.0065 </col3>
<orient>5.8755 </orient>
<X>13.0947 </X>
<Y>1.6231 </Y>
</outline>
<outline>
<col1>0.0414 </col1>
<col2>0.0102 </col2>
<col3>0.0002 </col3>
<orient>80.0079 </orient>
<X>12.0965 </X>
<Y>2.6199 </Y>
</outline>
<outline>
<col1>0.2552 </col1>
<col2>0.1082 </col2>
<col3>0.0255 </col3>
<orient>170.4983 </orient>
<X>7.6112 </X>
<Y>8.0398 </Y>
</outline>
<outline>
<col1>0.6452 </col1>
<col2>0.2361 </col2>
<col3>0.1489 </col3>
<orient>39.8032 </orient>
<X>1.4506 </X>
<Y>5.6609 </Y>
</outline>
<outline>
<col1>0.3392 </col1>
<col2>0.1112 </col2>
<col3>0.0373 </col3>
<orient>168.6490 </orient>
<X>2.9509 </X>
<Y>2.2180 </Y>
</outline>
</size1>
<notes>
<li>Synthetic rock: blocks 1 : 3 : 5, n(L) = N_V/C exp(-L/C) with N_V = 5.42535, C = 0.4, L &gt;= 0.02, random orientation</li>
<li>Truth: C = 0.400, ln n0 = 2.61, volume 25.0 %.</li>
<li>Calculated by this program with the settings above and seed 1 (C = -1/slope and ln n0 of the regression over the intervals it selects):</li>
<li>Standard correction: C = 0.505, ln n0 = 2.30, CSD volume 37.1 ± 7.3 %, with 3 warning(s)</li>
<li>Full kernel correction: C = 0.401, ln n0 = 2.63, CSD volume 22.2 ± 4.6 %</li>
<li>A method&apos;s difference from the truth is its bias on this rock and the chance of one section: the standard correction is known to overestimate the small crystals, and with them the volume.</li>
</notes>
</CSD_data>
