<?xml version="1.0"?>
<CSD_data>
<Granostereolab> 1.61 </Granostereolab>
<sample_data>
<name>granite-feldspar.csd</name>
<short>1</short>
<inter>1.5</inter>
<long>2</long>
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
<area>6012.825612</area>
<data_type><col1>Box_Len</col1></data_type>
<data_type><col2></col2></data_type>
<outline>
<col1>3.5871 </col1>
<col2>1.8005 </col2>
<col3>3.2292 </col3>
<orient>106.2461 </orient>
<X>1.1302 </X>
<Y>27.1769 </Y>
</outline>
<outline>
<col1>2.5487 </col1>
<col2>1.8617 </col2>
<col3>4.3190 </col3>
<orient>173.4987 </orient>
<X>66.1232 </X>
<Y>70.7605 </Y>
</outline>
<outline>
<col1>0.6596 </col1>
<col2>0.5685 </col2>
<col3>0.2936 </col3>
<orient>69.9920 </orient>
<X>59.5630 </X>
<Y>74.2646 </Y>
</outline>
<outline>
<col1>0.0145 </col1>
<col2>0.0121 </col2>
<col3>0.0001 </col3>
<orient>97.1895 </orient>
<X>9.0161 </X>
<Y>17.3198 </Y>
</outline>
<outline>
<col1>3.6551 </col1>
<col2>1.8255 </col2>
<col3>5.6848 </col3>
<orient>156.1794 </orient>
<X>22.4553 </X>
<Y>11.1893 </Y>
</outline>
<outline>
<col1>0.4111 </col1>
<col2>0.3499 </col2>
<col3>0.0719 </col3>
<orient>178.2381 </orient>
<X>75.8410 </X>
<Y>16.8765 </Y>
</outline>
<outline>
<col1>6.8340 </col1>
<col2>1.3863 </col2>
<col3>6.9319 </col3>
<orient>156.5743 </orient>
<X>31.5319 </X>
<Y>32.7015 </Y>
</outline>
<outline>
<col1>2.3598 </col1>
<col2>1.9743 </col2>
<col3>4.3428 </col3>
<orient>6.4248 </orient>
<X>28.9794 </X>
<Y>72.5915 </Y>
</outline>
<outline>
<col1>0.6816 </col1>
<col2>0.1491 </col2>
<col3>0.0508 </col3>
<orient>7.5106 </orient>
<X>63.3976 </X>
<Y>49.3325 </Y>
</outline>
<outline>
<col1>0.0937 </col1>
<col2>0.0591 </col2>
<col3>0.0050 </col3>
<orient>10.4931 </orient>
<X>4.2664 </X>
<Y>38.8252 </Y>
</outline>
<outline>
<col1>2.3148 </col1>
<col2>0.7595 </col2>
<col3>1.3502 </col3>
<orient>33.1258 </orient>
<X>38.2080 </X>
<Y>49.3581 </Y>
</outline>
<outline>
<col1>0.9733 </col1>
<col2>0.4079 </col2>
<col3>0.3467 </col3>
<orient>141.9200 </orient>
<X>46.7856 </X>
<Y>18.0843 </Y>
</outline>
<outline>
<col1>0.7610 </col1>
<col2>0.4079 </col2>
<col3>0.2452 </col3>
<orient>104.9398 </orient>
<X>73.2451 </X>
<Y>59.0516 </Y>
</outline>
<outline>
<col1>1.4387 </col1>
<col2>0.7224 </col2>
<col3>0.9115 </col3>
<orient>153.8691 </orient>
<X>24.7730 </X>
<Y>46.7834 </Y>
</outline>
<outline>
<col1>0.8724 </col1>
<col2>0.4322 </col2>
<col3>0.3653 </col3>
<orient>109.2399 </orient>
<X>66.4686 </X>
<Y>20.8956 </Y>
</outline>
<outline>
<col1>0.1797 </col1>
<col2>0.1761 </col2>
<col3>0.0159 </col3>
<orient>58.9620 </orient>
<X>3.6892 </X>
<Y>0.4582 </Y>
</outline>
<outline>
<col1>2.1962 </col1>
<col2>1.5354 </col2>
<col3>2.8674 </col3>
<orient>64.6129 </orient>
<X>50.2652 </X>
<Y>70.6748 </Y>
</outline>
<outline>
<col1>0.4172 </col1>
<col2>0.3891 </col2>
<col3>0.1234 </col3>
<orient>175.3242 </orient>
<X>21.7518 </X>
<Y>68.6388 </Y>
</outline>
<outline>
<col1>0.5875 </col1>
<col2>0.3251 </col2>
<col3>0.0955 </col3>
<orient>4.8733 </orient>
<X>52.0412 </X>
<Y>25.8862 </Y>
</outline>
<outline>
<col1>0.2319 </col1>
<col2>0.1994 </col2>
<col3>0.0231 </col3>
<orient>43.8094 </orient>
<X>58.0058 </X>
<Y>61.0138 </Y>
</outline>
<outline>
<col1>0.6941 </col1>
<col2>0.6187 </col2>
<col3>0.4022 </col3>
<orient>47.3691 </orient>
<X>5.9179 </X>
<Y>46.9136 </Y>
</outline>
<outline>
<col1>2.2828 </col1>
<col2>1.0901 </col2>
<col3>2.3665 </col3>
<orient>19.7470 </orient>
<X>41.8389 </X>
<Y>27.5619 </Y>
</outline>
<outline>
<col1>0.7369 </col1>
<col2>0.6462 </col2>
<col3>0.3415 </col3>
<orient>86.2762 </orient>
<X>47.5416 </X>
<Y>46.3284 </Y>
</outline>
<outline>
<col1>0.7940 </col1>
<col2>0.6197 </col2>
<col3>0.4804 </col3>
<orient>133.5806 </orient>
<X>19.1898 </X>
<Y>70.7795 </Y>
</outline>
<outline>
<col1>1.0054 </col1>
<col2>0.5406 </col2>
<col3>0.3924 </col3>
<orient>121.3755 </orient>
<X>46.5423 </X>
<Y>42.1787 </Y>
</outline>
<outline>
<col1>2.6106 </col1>
<col2>1.5084 </col2>
<col3>3.6246 </col3>
<orient>156.7463 </orient>
<X>39.1458 </X>
<Y>11.5712 </Y>
</outline>
<outline>
<col1>1.6398 </col1>
<col2>1.6222 </col2>
<col3>2.1896 </col3>
<orient>58.4633 </orient>
<X>29.1426 </X>
<Y>17.7417 </Y>
</outline>
<outline>
<col1>8.5051 </col1>
<col2>4.5905 </col2>
<col3>31.6273 </col3>
<orient>49.0848 </orient>
<X>47.9517 </X>
<Y>71.0002 </Y>
</outline>
<outline>
<col1>5.5164 </col1>
<col2>3.6513 </col2>
<col3>10.0711 </col3>
<orient>108.0425 </orient>
<X>54.5109 </X>
<Y>7.5981 </Y>
</outline>
<outline>
<col1>1.5330 </col1>
<col2>1.1405 </col2>
<col3>1.2217 </col3>
<orient>93.7186 </orient>
<X>7.4030 </X>
<Y>39.6737 </Y>
</outline>
<outline>
<col1>2.9007 </col1>
<col2>1.3666 </col2>
<col3>3.3100 </col3>
<orient>94.2877 </orient>
<X>33.2394 </X>
<Y>27.3724 </Y>
</outline>
<outline>
<col1>5.8922 </col1>
<col2>2.2454 </col2>
<col3>6.6380 </col3>
<orient>25.7067 </orient>
<X>64.1121 </X>
<Y>13.6880 </Y>
</outline>
<outline>
<col1>3.4666 </col1>
<col2>2.3949 </col2>
<col3>7.9407 </col3>
<orient>109.4479 </orient>
<X>77.4861 </X>
<Y>45.2258 </Y>
</outline>
<outline>
<col1>1.2348 </col1>
<col2>0.6247 </col2>
<col3>0.7005 </col3>
<orient>54.2863 </orient>
<X>40.4696 </X>
<Y>25.0896 </Y>
</outline>
<outline>
<col1>3.6474 </col1>
<col2>2.2912 </col2>
<col3>8.0745 </col3>
<orient>25.0743 </orient>
<X>45.2710 </X>
<Y>46.7884 </Y>
</outline>
<outline>
<col1>2.2787 </col1>
<col2>1.6046 </col2>
<col3>1.8283 </col3>
<orient>152.7596 </orient>
<X>20.5588 </X>
<Y>55.8539 </Y>
</outline>
<outline>
<col1>2.7128 </col1>
<col2>1.8014 </col2>
<col3>4.8793 </col3>
<orient>73.5832 </orient>
<X>53.2031 </X>
<Y>22.6206 </Y>
</outline>
<outline>
<col1>2.6321 </col1>
<col2>1.8579 </col2>
<col3>2.7400 </col3>
<orient>170.6944 </orient>
<X>3.2355 </X>
<Y>22.5732 </Y>
</outline>
<outline>
<col1>6.4794 </col1>
<col2>3.8384 </col2>
<col3>22.5560 </col3>
<orient>165.0516 </orient>
<X>64.0380 </X>
<Y>13.6396 </Y>
</outline>
<outline>
<col1>1.8424 </col1>
<col2>1.1365 </col2>
<col3>1.3333 </col3>
<orient>42.4493 </orient>
<X>35.4821 </X>
<Y>54.8822 </Y>
</outline>
<outline>
<col1>3.3893 </col1>
<col2>1.7490 </col2>
<col3>5.1849 </col3>
<orient>149.9180 </orient>
<X>8.2524 </X>
<Y>42.2107 </Y>
</outline>
<outline>
<col1>5.2183 </col1>
<col2>3.9562 </col2>
<col3>10.3222 </col3>
<orient>160.0229 </orient>
<X>51.2350 </X>
<Y>40.1261 </Y>
</outline>
<outline>
<col1>1.3129 </col1>
<col2>0.7788 </col2>
<col3>0.9108 </col3>
<orient>99.6841 </orient>
<X>29.3409 </X>
<Y>27.7962 </Y>
</outline>
<outline>
<col1>2.2490 </col1>
<col2>1.1541 </col2>
<col3>2.4718 </col3>
<orient>76.3412 </orient>
<X>12.0199 </X>
<Y>57.5969 </Y>
</outline>
<outline>
<col1>3.4355 </col1>
<col2>1.7661 </col2>
<col3>3.0336 </col3>
<orient>6.9325 </orient>
<X>26.9455 </X>
<Y>74.1416 </Y>
</outline>
<outline>
<col1>1.4903 </col1>
<col2>1.1408 </col2>
<col3>1.2878 </col3>
<orient>125.1318 </orient>
<X>52.4608 </X>
<Y>42.6675 </Y>
</outline>
<outline>
<col1>3.7544 </col1>
<col2>2.0712 </col2>
<col3>7.4115 </col3>
<orient>123.2515 </orient>
<X>35.0594 </X>
<Y>32.6759 </Y>
</outline>
<outline>
<col1>1.0358 </col1>
<col2>0.7826 </col2>
<col3>0.4998 </col3>
<orient>49.0493 </orient>
<X>1.0749 </X>
<Y>14.4361 </Y>
</outline>
<outline>
<col1>3.8480 </col1>
<col2>2.4752 </col2>
<col3>9.4920 </col3>
<orient>85.4556 </orient>
<X>11.1258 </X>
<Y>7.4944 </Y>
</outline>
<outline>
<col1>2.2522 </col1>
<col2>1.2347 </col2>
<col3>1.3904 </col3>
<orient>24.5753 </orient>
<X>13.2641 </X>
<Y>24.7316 </Y>
</outline>
<outline>
<col1>2.6564 </col1>
<col2>1.2071 </col2>
<col3>2.8986 </col3>
<orient>48.0665 </orient>
<X>46.5105 </X>
<Y>66.5889 </Y>
</outline>
<outline>
<col1>0.0478 </col1>
<col2>0.0322 </col2>
<col3>0.0008 </col3>
<orient>106.7406 </orient>
<X>39.9103 </X>
<Y>37.1398 </Y>
</outline>
<outline>
<col1>0.3534 </col1>
<col2>0.2469 </col2>
<col3>0.0613 </col3>
<orient>26.0790 </orient>
<X>11.9720 </X>
<Y>10.4020 </Y>
</outline>
<outline>
<col1>2.5497 </col1>
<col2>1.4520 </col2>
<col3>3.5759 </col3>
<orient>93.2359 </orient>
<X>69.7995 </X>
<Y>9.4192 </Y>
</outline>
<outline>
<col1>1.4965 </col1>
<col2>0.6833 </col2>
<col3>1.0079 </col3>
<orient>151.6952 </orient>
<X>72.0699 </X>
<Y>28.8573 </Y>
</outline>
<outline>
<col1>0.0040 </col1>
<col2>0.0015 </col2>
<col3>0.0000 </col3>
<orient>79.4833 </orient>
<X>53.2216 </X>
<Y>25.8970 </Y>
</outline>
<outline>
<col1>1.4766 </col1>
<col2>1.1877 </col2>
<col3>0.8769 </col3>
<orient>90.0753 </orient>
<X>7.3080 </X>
<Y>76.9559 </Y>
</outline>
<outline>
<col1>0.5464 </col1>
<col2>0.3566 </col2>
<col3>0.1782 </col3>
<orient>159.7341 </orient>
<X>8.9639 </X>
<Y>20.9832 </Y>
</outline>
<outline>
<col1>1.0467 </col1>
<col2>1.0300 </col2>
<col3>0.5390 </col3>
<orient>88.1587 </orient>
<X>13.4405 </X>
<Y>27.9492 </Y>
</outline>
<outline>
<col1>0.3442 </col1>
<col2>0.3068 </col2>
<col3>0.0528 </col3>
<orient>76.6072 </orient>
<X>23.4295 </X>
<Y>6.9722 </Y>
</outline>
<outline>
<col1>2.2564 </col1>
<col2>1.8834 </col2>
<col3>2.1248 </col3>
<orient>81.7058 </orient>
<X>43.0499 </X>
<Y>72.3488 </Y>
</outline>
<outline>
<col1>0.8036 </col1>
<col2>0.1603 </col2>
<col3>0.0644 </col3>
<orient>15.3975 </orient>
<X>30.3219 </X>
<Y>58.6857 </Y>
</outline>
<outline>
<col1>1.2139 </col1>
<col2>0.9418 </col2>
<col3>0.9648 </col3>
<orient>176.5263 </orient>
<X>57.2804 </X>
<Y>75.8776 </Y>
</outline>
<outline>
<col1>1.5316 </col1>
<col2>1.3838 </col2>
<col3>1.9241 </col3>
<orient>28.3514 </orient>
<X>42.1182 </X>
<Y>16.7715 </Y>
</outline>
<outline>
<col1>1.0596 </col1>
<col2>0.5415 </col2>
<col3>0.2869 </col3>
<orient>130.5695 </orient>
<X>11.5207 </X>
<Y>37.6883 </Y>
</outline>
<outline>
<col1>4.9850 </col1>
<col2>1.9862 </col2>
<col3>8.2155 </col3>
<orient>104.9238 </orient>
<X>46.5553 </X>
<Y>40.8470 </Y>
</outline>
<outline>
<col1>7.2698 </col1>
<col2>1.3124 </col2>
<col3>8.1672 </col3>
<orient>35.0878 </orient>
<X>60.5975 </X>
<Y>53.4324 </Y>
</outline>
<outline>
<col1>2.6044 </col1>
<col2>1.3756 </col2>
<col3>2.1777 </col3>
<orient>63.8360 </orient>
<X>57.2622 </X>
<Y>64.0101 </Y>
</outline>
<outline>
<col1>2.2461 </col1>
<col2>1.9374 </col2>
<col3>3.5540 </col3>
<orient>85.3925 </orient>
<X>74.6870 </X>
<Y>15.9377 </Y>
</outline>
<outline>
<col1>2.4397 </col1>
<col2>2.1525 </col2>
<col3>2.6257 </col3>
<orient>149.2445 </orient>
<X>29.9531 </X>
<Y>9.7100 </Y>
</outline>
<outline>
<col1>1.1124 </col1>
<col2>0.5898 </col2>
<col3>0.6130 </col3>
<orient>157.9271 </orient>
<X>31.8539 </X>
<Y>45.4998 </Y>
</outline>
<outline>
<col1>2.0617 </col1>
<col2>1.5767 </col2>
<col3>2.4870 </col3>
<orient>60.2694 </orient>
<X>74.8440 </X>
<Y>19.6433 </Y>
</outline>
<outline>
<col1>3.3968 </col1>
<col2>1.7717 </col2>
<col3>5.9663 </col3>
<orient>157.8431 </orient>
<X>10.8193 </X>
<Y>2.8880 </Y>
</outline>
<outline>
<col1>1.7279 </col1>
<col2>0.9732 </col2>
<col3>0.8408 </col3>
<orient>115.4335 </orient>
<X>41.9358 </X>
<Y>61.0893 </Y>
</outline>
<outline>
<col1>2.4450 </col1>
<col2>0.7943 </col2>
<col3>1.4196 </col3>
<orient>129.5201 </orient>
<X>34.3964 </X>
<Y>30.4940 </Y>
</outline>
<outline>
<col1>6.8530 </col1>
<col2>0.5309 </col2>
<col3>2.5918 </col3>
<orient>75.8798 </orient>
<X>4.2083 </X>
<Y>61.8725 </Y>
</outline>
<outline>
<col1>4.7001 </col1>
<col2>2.8605 </col2>
<col3>12.5714 </col3>
<orient>99.2692 </orient>
<X>30.5831 </X>
<Y>73.2166 </Y>
</outline>
<outline>
<col1>0.3648 </col1>
<col2>0.3598 </col2>
<col3>0.0656 </col3>
<orient>70.1828 </orient>
<X>4.0008 </X>
<Y>41.7050 </Y>
</outline>
<outline>
<col1>0.8615 </col1>
<col2>0.5867 </col2>
<col3>0.4558 </col3>
<orient>22.9141 </orient>
<X>26.7403 </X>
<Y>6.6190 </Y>
</outline>
<outline>
<col1>2.6608 </col1>
<col2>1.8121 </col2>
<col3>4.1846 </col3>
<orient>14.9196 </orient>
<X>25.9408 </X>
<Y>12.5271 </Y>
</outline>
<outline>
<col1>0.9531 </col1>
<col2>0.6367 </col2>
<col3>0.3035 </col3>
<orient>122.0244 </orient>
<X>68.7628 </X>
<Y>61.8967 </Y>
</outline>
<outline>
<col1>0.0492 </col1>
<col2>0.0379 </col2>
<col3>0.0009 </col3>
<orient>28.7187 </orient>
<X>67.9592 </X>
<Y>7.4120 </Y>
</outline>
<outline>
<col1>2.3984 </col1>
<col2>1.3303 </col2>
<col3>2.8299 </col3>
<orient>131.2803 </orient>
<X>29.5684 </X>
<Y>0.1981 </Y>
</outline>
<outline>
<col1>0.6408 </col1>
<col2>0.5915 </col2>
<col3>0.3200 </col3>
<orient>36.5573 </orient>
<X>55.9712 </X>
<Y>59.3377 </Y>
</outline>
<outline>
<col1>0.7253 </col1>
<col2>0.2605 </col2>
<col3>0.0945 </col3>
<orient>139.9573 </orient>
<X>56.8967 </X>
<Y>28.2811 </Y>
</outline>
<outline>
<col1>2.1627 </col1>
<col2>1.0459 </col2>
<col3>1.6211 </col3>
<orient>148.9271 </orient>
<X>37.0832 </X>
<Y>41.8047 </Y>
</outline>
<outline>
<col1>0.3859 </col1>
<col2>0.3236 </col2>
<col3>0.0624 </col3>
<orient>84.9036 </orient>
<X>60.9943 </X>
<Y>68.2332 </Y>
</outline>
<outline>
<col1>6.2939 </col1>
<col2>2.7888 </col2>
<col3>15.2442 </col3>
<orient>104.9811 </orient>
<X>58.8851 </X>
<Y>31.5175 </Y>
</outline>
<outline>
<col1>5.2502 </col1>
<col2>3.6889 </col2>
<col3>18.7628 </col3>
<orient>38.1386 </orient>
<X>26.2946 </X>
<Y>13.0705 </Y>
</outline>
<outline>
<col1>0.1326 </col1>
<col2>0.0905 </col2>
<col3>0.0060 </col3>
<orient>128.4812 </orient>
<X>42.8336 </X>
<Y>49.0575 </Y>
</outline>
<outline>
<col1>3.6480 </col1>
<col2>2.1040 </col2>
<col3>6.0953 </col3>
<orient>74.1959 </orient>
<X>74.8988 </X>
<Y>42.9639 </Y>
</outline>
<outline>
<col1>1.9661 </col1>
<col2>1.3649 </col2>
<col3>1.3418 </col3>
<orient>56.9363 </orient>
<X>61.9084 </X>
<Y>51.3592 </Y>
</outline>
<outline>
<col1>11.9895 </col1>
<col2>5.6189 </col2>
<col3>63.1213 </col3>
<orient>11.5558 </orient>
<X>18.5928 </X>
<Y>53.3838 </Y>
</outline>
<outline>
<col1>1.3399 </col1>
<col2>0.7496 </col2>
<col3>0.8999 </col3>
<orient>119.7713 </orient>
<X>70.6997 </X>
<Y>34.5875 </Y>
</outline>
<outline>
<col1>3.8218 </col1>
<col2>2.4148 </col2>
<col3>7.8844 </col3>
<orient>38.4444 </orient>
<X>69.2366 </X>
<Y>43.1276 </Y>
</outline>
<outline>
<col1>1.0849 </col1>
<col2>0.6596 </col2>
<col3>0.6906 </col3>
<orient>63.2950 </orient>
<X>27.8958 </X>
<Y>30.8418 </Y>
</outline>
<outline>
<col1>2.9912 </col1>
<col2>1.5906 </col2>
<col3>2.3789 </col3>
<orient>110.7697 </orient>
<X>51.3657 </X>
<Y>19.7737 </Y>
</outline>
<outline>
<col1>1.8795 </col1>
<col2>0.8869 </col2>
<col3>1.6636 </col3>
<orient>166.0266 </orient>
<X>15.1457 </X>
<Y>34.9503 </Y>
</outline>
<outline>
<col1>0.7244 </col1>
<col2>0.2297 </col2>
<col3>0.0832 </col3>
<orient>81.0684 </orient>
<X>47.1551 </X>
<Y>20.4791 </Y>
</outline>
<outline>
<col1>3.1327 </col1>
<col2>2.0380 </col2>
<col3>3.1922 </col3>
<orient>117.1084 </orient>
<X>72.7021 </X>
<Y>75.9159 </Y>
</outline>
<outline>
<col1>3.5456 </col1>
<col2>2.2483 </col2>
<col3>7.7115 </col3>
<orient>8.3749 </orient>
<X>34.5267 </X>
<Y>32.5278 </Y>
</outline>
<outline>
<col1>0.0502 </col1>
<col2>0.0315 </col2>
<col3>0.0008 </col3>
<orient>64.4457 </orient>
<X>61.3961 </X>
<Y>30.8476 </Y>
</outline>
<outline>
<col1>2.6551 </col1>
<col2>1.8148 </col2>
<col3>4.8162 </col3>
<orient>138.1235 </orient>
<X>61.7215 </X>
<Y>23.7601 </Y>
</outline>
<outline>
<col1>2.4918 </col1>
<col2>1.6096 </col2>
<col3>3.9091 </col3>
<orient>40.1804 </orient>
<X>70.6239 </X>
<Y>5.0218 </Y>
</outline>
<outline>
<col1>0.8567 </col1>
<col2>0.8554 </col2>
<col3>0.3664 </col3>
<orient>148.3087 </orient>
<X>5.0364 </X>
<Y>47.9195 </Y>
</outline>
<outline>
<col1>4.3195 </col1>
<col2>1.8729 </col2>
<col3>4.0450 </col3>
<orient>136.0995 </orient>
<X>53.7237 </X>
<Y>6.0911 </Y>
</outline>
<outline>
<col1>5.3616 </col1>
<col2>2.8331 </col2>
<col3>15.0234 </col3>
<orient>1.9800 </orient>
<X>36.0068 </X>
<Y>15.2626 </Y>
</outline>
<outline>
<col1>1.4208 </col1>
<col2>0.7021 </col2>
<col3>0.8642 </col3>
<orient>131.3518 </orient>
<X>3.8861 </X>
<Y>23.1759 </Y>
</outline>
<outline>
<col1>0.2777 </col1>
<col2>0.2477 </col2>
<col3>0.0602 </col3>
<orient>40.7749 </orient>
<X>46.6487 </X>
<Y>20.3406 </Y>
</outline>
<outline>
<col1>0.6338 </col1>
<col2>0.1376 </col2>
<col3>0.0436 </col3>
<orient>114.8271 </orient>
<X>20.7939 </X>
<Y>60.2041 </Y>
</outline>
<outline>
<col1>1.3557 </col1>
<col2>1.3473 </col2>
<col3>1.5855 </col3>
<orient>110.5231 </orient>
<X>18.8607 </X>
<Y>28.3672 </Y>
</outline>
<outline>
<col1>3.5552 </col1>
<col2>2.3566 </col2>
<col3>7.7934 </col3>
<orient>40.9066 </orient>
<X>68.2350 </X>
<Y>36.9009 </Y>
</outline>
<outline>
<col1>0.4418 </col1>
<col2>0.3505 </col2>
<col3>0.1394 </col3>
<orient>50.0750 </orient>
<X>6.5837 </X>
<Y>66.1133 </Y>
</outline>
<outline>
<col1>0.0561 </col1>
<col2>0.0540 </col2>
<col3>0.0015 </col3>
<orient>28.1222 </orient>
<X>70.5567 </X>
<Y>28.3510 </Y>
</outline>
<outline>
<col1>0.3397 </col1>
<col2>0.1655 </col2>
<col3>0.0281 </col3>
<orient>16.6791 </orient>
<X>47.4616 </X>
<Y>27.8061 </Y>
</outline>
<outline>
<col1>0.2287 </col1>
<col2>0.1888 </col2>
<col3>0.0216 </col3>
<orient>118.0982 </orient>
<X>70.8918 </X>
<Y>61.6737 </Y>
</outline>
<outline>
<col1>1.7172 </col1>
<col2>0.9506 </col2>
<col3>0.8162 </col3>
<orient>87.0478 </orient>
<X>64.0435 </X>
<Y>66.1814 </Y>
</outline>
<outline>
<col1>9.2441 </col1>
<col2>7.0979 </col2>
<col3>33.0755 </col3>
<orient>14.4068 </orient>
<X>27.0140 </X>
<Y>11.4345 </Y>
</outline>
<outline>
<col1>2.4588 </col1>
<col2>0.7444 </col2>
<col3>0.9151 </col3>
<orient>13.6683 </orient>
<X>77.1897 </X>
<Y>1.7861 </Y>
</outline>
<outline>
<col1>1.4874 </col1>
<col2>0.8250 </col2>
<col3>1.0202 </col3>
<orient>106.4545 </orient>
<X>43.8515 </X>
<Y>37.9657 </Y>
</outline>
<outline>
<col1>0.6325 </col1>
<col2>0.6013 </col2>
<col3>0.3799 </col3>
<orient>170.4186 </orient>
<X>10.0613 </X>
<Y>72.7371 </Y>
</outline>
<outline>
<col1>2.2669 </col1>
<col2>1.3070 </col2>
<col3>2.6437 </col3>
<orient>17.6113 </orient>
<X>45.0063 </X>
<Y>57.3773 </Y>
</outline>
<outline>
<col1>2.6862 </col1>
<col2>1.2957 </col2>
<col3>3.4184 </col3>
<orient>28.7068 </orient>
<X>39.4034 </X>
<Y>20.3061 </Y>
</outline>
<outline>
<col1>0.9794 </col1>
<col2>0.1217 </col2>
<col3>0.0596 </col3>
<orient>114.6088 </orient>
<X>0.3643 </X>
<Y>15.9955 </Y>
</outline>
<outline>
<col1>0.6720 </col1>
<col2>0.5013 </col2>
<col3>0.1684 </col3>
<orient>50.9069 </orient>
<X>28.3146 </X>
<Y>0.8602 </Y>
</outline>
<outline>
<col1>1.6957 </col1>
<col2>1.1324 </col2>
<col3>1.8009 </col3>
<orient>108.3973 </orient>
<X>31.0207 </X>
<Y>18.2358 </Y>
</outline>
<outline>
<col1>1.5206 </col1>
<col2>0.9747 </col2>
<col3>1.4477 </col3>
<orient>47.0162 </orient>
<X>42.9979 </X>
<Y>72.5853 </Y>
</outline>
<outline>
<col1>2.5158 </col1>
<col2>1.9805 </col2>
<col3>2.4913 </col3>
<orient>111.1068 </orient>
<X>35.6442 </X>
<Y>51.1531 </Y>
</outline>
<outline>
<col1>2.0780 </col1>
<col2>1.7767 </col2>
<col3>2.4969 </col3>
<orient>151.2556 </orient>
<X>57.1258 </X>
<Y>3.2189 </Y>
</outline>
<outline>
<col1>0.2670 </col1>
<col2>0.1347 </col2>
<col3>0.0180 </col3>
<orient>30.7174 </orient>
<X>14.1431 </X>
<Y>31.0812 </Y>
</outline>
<outline>
<col1>1.8979 </col1>
<col2>0.6890 </col2>
<col3>0.6538 </col3>
<orient>9.2586 </orient>
<X>44.4660 </X>
<Y>76.4723 </Y>
</outline>
<outline>
<col1>2.9829 </col1>
<col2>1.8416 </col2>
<col3>4.6203 </col3>
<orient>177.6980 </orient>
<X>74.7398 </X>
<Y>25.9513 </Y>
</outline>
<outline>
<col1>3.5673 </col1>
<col2>2.6274 </col2>
<col3>5.6967 </col3>
<orient>103.6350 </orient>
<X>38.2559 </X>
<Y>27.8699 </Y>
</outline>
<outline>
<col1>5.9635 </col1>
<col2>3.5464 </col2>
<col3>16.7517 </col3>
<orient>75.9658 </orient>
<X>19.6642 </X>
<Y>76.1375 </Y>
</outline>
<outline>
<col1>1.3133 </col1>
<col2>0.6523 </col2>
<col3>0.7954 </col3>
<orient>155.1517 </orient>
<X>77.3650 </X>
<Y>46.8658 </Y>
</outline>
<outline>
<col1>5.2802 </col1>
<col2>2.2113 </col2>
<col3>11.2489 </col3>
<orient>117.3732 </orient>
<X>60.7789 </X>
<Y>38.0463 </Y>
</outline>
<outline>
<col1>1.8977 </col1>
<col2>0.9731 </col2>
<col3>1.2751 </col3>
<orient>97.7194 </orient>
<X>45.2241 </X>
<Y>60.5877 </Y>
</outline>
<outline>
<col1>0.4205 </col1>
<col2>0.2220 </col2>
<col3>0.0467 </col3>
<orient>125.2324 </orient>
<X>31.7861 </X>
<Y>69.9942 </Y>
</outline>
<outline>
<col1>1.6402 </col1>
<col2>0.8523 </col2>
<col3>1.1657 </col3>
<orient>109.8722 </orient>
<X>6.7567 </X>
<Y>39.0933 </Y>
</outline>
<outline>
<col1>3.6061 </col1>
<col2>2.7082 </col2>
<col3>8.9616 </col3>
<orient>159.1514 </orient>
<X>65.2186 </X>
<Y>34.0725 </Y>
</outline>
<outline>
<col1>1.2028 </col1>
<col2>0.7644 </col2>
<col3>0.8181 </col3>
<orient>163.6099 </orient>
<X>65.3564 </X>
<Y>47.4900 </Y>
</outline>
<outline>
<col1>3.1512 </col1>
<col2>1.8300 </col2>
<col3>5.0828 </col3>
<orient>67.6177 </orient>
<X>23.0297 </X>
<Y>12.4845 </Y>
</outline>
<outline>
<col1>5.1952 </col1>
<col2>3.0934 </col2>
<col3>14.7998 </col3>
<orient>152.0797 </orient>
<X>45.2729 </X>
<Y>77.0897 </Y>
</outline>
<outline>
<col1>6.9205 </col1>
<col2>3.4954 </col2>
<col3>23.8006 </col3>
<orient>29.6975 </orient>
<X>75.4374 </X>
<Y>21.7416 </Y>
</outline>
<outline>
<col1>3.3748 </col1>
<col2>2.2517 </col2>
<col3>7.5758 </col3>
<orient>122.5419 </orient>
<X>77.4891 </X>
<Y>21.7928 </Y>
</outline>
<outline>
<col1>4.4808 </col1>
<col2>3.1759 </col2>
<col3>14.0915 </col3>
<orient>8.8471 </orient>
<X>0.5563 </X>
<Y>64.4834 </Y>
</outline>
<outline>
<col1>2.3364 </col1>
<col2>1.6269 </col2>
<col3>3.1558 </col3>
<orient>170.3579 </orient>
<X>70.4705 </X>
<Y>73.0891 </Y>
</outline>
<outline>
<col1>0.1735 </col1>
<col2>0.1072 </col2>
<col3>0.0167 </col3>
<orient>126.0108 </orient>
<X>16.8697 </X>
<Y>68.9119 </Y>
</outline>
<outline>
<col1>5.3570 </col1>
<col2>2.7533 </col2>
<col3>13.9539 </col3>
<orient>103.2575 </orient>
<X>77.0923 </X>
<Y>65.7195 </Y>
</outline>
<outline>
<col1>0.5348 </col1>
<col2>0.1581 </col2>
<col3>0.0423 </col3>
<orient>132.9472 </orient>
<X>59.4965 </X>
<Y>48.2523 </Y>
</outline>
<outline>
<col1>6.3798 </col1>
<col2>3.0836 </col2>
<col3>11.0498 </col3>
<orient>45.4508 </orient>
<X>40.6088 </X>
<Y>45.3667 </Y>
</outline>
<outline>
<col1>0.2971 </col1>
<col2>0.1581 </col2>
<col3>0.0436 </col3>
<orient>77.4033 </orient>
<X>35.5923 </X>
<Y>70.0707 </Y>
</outline>
<outline>
<col1>0.9240 </col1>
<col2>0.6946 </col2>
<col3>0.4606 </col3>
<orient>73.7367 </orient>
<X>48.5671 </X>
<Y>69.5070 </Y>
</outline>
<outline>
<col1>0.2207 </col1>
<col2>0.1101 </col2>
<col3>0.0121 </col3>
<orient>19.4111 </orient>
<X>70.6745 </X>
<Y>55.0909 </Y>
</outline>
<outline>
<col1>7.6769 </col1>
<col2>3.8936 </col2>
<col3>23.2646 </col3>
<orient>108.1726 </orient>
<X>40.7757 </X>
<Y>48.5338 </Y>
</outline>
<outline>
<col1>2.0506 </col1>
<col2>1.3390 </col2>
<col3>1.3728 </col3>
<orient>55.2209 </orient>
<X>6.2114 </X>
<Y>44.3409 </Y>
</outline>
<outline>
<col1>1.9892 </col1>
<col2>1.0818 </col2>
<col3>1.8169 </col3>
<orient>136.0148 </orient>
<X>0.1374 </X>
<Y>74.9193 </Y>
</outline>
<outline>
<col1>2.2011 </col1>
<col2>1.0415 </col2>
<col3>1.9197 </col3>
<orient>121.9640 </orient>
<X>56.5399 </X>
<Y>58.5701 </Y>
</outline>
<outline>
<col1>0.2121 </col1>
<col2>0.1185 </col2>
<col3>0.0238 </col3>
<orient>131.6785 </orient>
<X>68.3951 </X>
<Y>33.6266 </Y>
</outline>
<outline>
<col1>4.7105 </col1>
<col2>2.5447 </col2>
<col3>10.6722 </col3>
<orient>18.9771 </orient>
<X>48.1803 </X>
<Y>40.6601 </Y>
</outline>
<outline>
<col1>0.7824 </col1>
<col2>0.6446 </col2>
<col3>0.2522 </col3>
<orient>26.7173 </orient>
<X>37.8296 </X>
<Y>60.4783 </Y>
</outline>
<outline>
<col1>1.6699 </col1>
<col2>1.1884 </col2>
<col3>0.9923 </col3>
<orient>175.8836 </orient>
<X>16.2588 </X>
<Y>24.8502 </Y>
</outline>
<outline>
<col1>1.6383 </col1>
<col2>0.8427 </col2>
<col3>1.0917 </col3>
<orient>45.5706 </orient>
<X>64.7754 </X>
<Y>41.4303 </Y>
</outline>
<outline>
<col1>1.3252 </col1>
<col2>1.1492 </col2>
<col3>0.9504 </col3>
<orient>141.8255 </orient>
<X>63.1061 </X>
<Y>45.6470 </Y>
</outline>
<outline>
<col1>6.0515 </col1>
<col2>5.9384 </col2>
<col3>21.5956 </col3>
<orient>119.8906 </orient>
<X>0.3091 </X>
<Y>63.5362 </Y>
</outline>
<outline>
<col1>2.8444 </col1>
<col2>1.6456 </col2>
<col3>4.2009 </col3>
<orient>56.6895 </orient>
<X>1.4393 </X>
<Y>44.4009 </Y>
</outline>
<outline>
<col1>0.6470 </col1>
<col2>0.5191 </col2>
<col3>0.1679 </col3>
<orient>66.5802 </orient>
<X>3.5872 </X>
<Y>69.8680 </Y>
</outline>
<outline>
<col1>1.3946 </col1>
<col2>0.7593 </col2>
<col3>0.9505 </col3>
<orient>163.9674 </orient>
<X>14.5789 </X>
<Y>38.6635 </Y>
</outline>
<outline>
<col1>1.8310 </col1>
<col2>1.3020 </col2>
<col3>2.1239 </col3>
<orient>102.5004 </orient>
<X>8.7152 </X>
<Y>71.9373 </Y>
</outline>
<outline>
<col1>0.7879 </col1>
<col2>0.3986 </col2>
<col3>0.3131 </col3>
<orient>81.6571 </orient>
<X>67.6516 </X>
<Y>18.6262 </Y>
</outline>
<outline>
<col1>5.5548 </col1>
<col2>3.1415 </col2>
<col3>13.8464 </col3>
<orient>33.8708 </orient>
<X>72.8681 </X>
<Y>10.6412 </Y>
</outline>
<outline>
<col1>1.1414 </col1>
<col2>0.7171 </col2>
<col3>0.8104 </col3>
<orient>26.0287 </orient>
<X>24.5814 </X>
<Y>75.3529 </Y>
</outline>
<outline>
<col1>0.9827 </col1>
<col2>0.3908 </col2>
<col3>0.1920 </col3>
<orient>10.2239 </orient>
<X>58.4949 </X>
<Y>53.9640 </Y>
</outline>
<outline>
<col1>2.0088 </col1>
<col2>1.4199 </col2>
<col3>2.7934 </col3>
<orient>35.5421 </orient>
<X>4.5186 </X>
<Y>9.6218 </Y>
</outline>
<outline>
<col1>3.8735 </col1>
<col2>2.2135 </col2>
<col3>4.9377 </col3>
<orient>40.8541 </orient>
<X>62.6516 </X>
<Y>58.0595 </Y>
</outline>
<outline>
<col1>0.7383 </col1>
<col2>0.4785 </col2>
<col3>0.3088 </col3>
<orient>4.5014 </orient>
<X>14.6532 </X>
<Y>30.6796 </Y>
</outline>
<outline>
<col1>1.1310 </col1>
<col2>0.6660 </col2>
<col3>0.3766 </col3>
<orient>81.3387 </orient>
<X>66.3680 </X>
<Y>42.5995 </Y>
</outline>
<outline>
<col1>5.2193 </col1>
<col2>3.3547 </col2>
<col3>8.7546 </col3>
<orient>179.0378 </orient>
<X>37.8702 </X>
<Y>10.3673 </Y>
</outline>
<outline>
<col1>3.3860 </col1>
<col2>1.9355 </col2>
<col3>5.9471 </col3>
<orient>86.2518 </orient>
<X>67.3276 </X>
<Y>23.5009 </Y>
</outline>
<outline>
<col1>0.9657 </col1>
<col2>0.6277 </col2>
<col3>0.5790 </col3>
<orient>42.1638 </orient>
<X>45.0572 </X>
<Y>54.5421 </Y>
</outline>
<outline>
<col1>0.1201 </col1>
<col2>0.0270 </col2>
<col3>0.0016 </col3>
<orient>90.9931 </orient>
<X>61.8413 </X>
<Y>65.3738 </Y>
</outline>
<outline>
<col1>0.8678 </col1>
<col2>0.3551 </col2>
<col3>0.1541 </col3>
<orient>78.7593 </orient>
<X>51.2714 </X>
<Y>8.8397 </Y>
</outline>
<outline>
<col1>1.9634 </col1>
<col2>1.4332 </col2>
<col3>2.5336 </col3>
<orient>98.2562 </orient>
<X>70.3538 </X>
<Y>12.3679 </Y>
</outline>
<outline>
<col1>5.6651 </col1>
<col2>4.2193 </col2>
<col3>21.5878 </col3>
<orient>178.9459 </orient>
<X>45.4996 </X>
<Y>37.1449 </Y>
</outline>
<outline>
<col1>7.2616 </col1>
<col2>4.2153 </col2>
<col3>28.4505 </col3>
<orient>69.2167 </orient>
<X>19.8744 </X>
<Y>74.1881 </Y>
</outline>
<outline>
<col1>1.4172 </col1>
<col2>0.6988 </col2>
<col3>0.9821 </col3>
<orient>40.8908 </orient>
<X>40.2841 </X>
<Y>13.3532 </Y>
</outline>
<outline>
<col1>1.6425 </col1>
<col2>1.3785 </col2>
<col3>1.8809 </col3>
<orient>31.0828 </orient>
<X>37.9121 </X>
<Y>50.2853 </Y>
</outline>
<outline>
<col1>0.9423 </col1>
<col2>0.7821 </col2>
<col3>0.4846 </col3>
<orient>49.3057 </orient>
<X>40.8014 </X>
<Y>8.6991 </Y>
</outline>
<outline>
<col1>1.3195 </col1>
<col2>0.6453 </col2>
<col3>0.8027 </col3>
<orient>23.8936 </orient>
<X>39.3548 </X>
<Y>27.7989 </Y>
</outline>
<outline>
<col1>0.7009 </col1>
<col2>0.5843 </col2>
<col3>0.2048 </col3>
<orient>135.0181 </orient>
<X>30.6595 </X>
<Y>51.8710 </Y>
</outline>
<outline>
<col1>1.9496 </col1>
<col2>1.7180 </col2>
<col3>1.6747 </col3>
<orient>176.7729 </orient>
<X>38.6104 </X>
<Y>65.1688 </Y>
</outline>
<outline>
<col1>1.5583 </col1>
<col2>0.8630 </col2>
<col3>1.0023 </col3>
<orient>151.0460 </orient>
<X>37.9782 </X>
<Y>45.2509 </Y>
</outline>
<outline>
<col1>5.0112 </col1>
<col2>2.4948 </col2>
<col3>12.4814 </col3>
<orient>88.2933 </orient>
<X>63.9253 </X>
<Y>63.3536 </Y>
</outline>
<outline>
<col1>10.2320 </col1>
<col2>9.1463 </col2>
<col3>84.3467 </col3>
<orient>87.5315 </orient>
<X>52.1797 </X>
<Y>33.0289 </Y>
</outline>
<outline>
<col1>2.0053 </col1>
<col2>1.9808 </col2>
<col3>2.8845 </col3>
<orient>72.1843 </orient>
<X>29.9596 </X>
<Y>14.8392 </Y>
</outline>
<outline>
<col1>0.3455 </col1>
<col2>0.1711 </col2>
<col3>0.0296 </col3>
<orient>174.2949 </orient>
<X>6.6188 </X>
<Y>14.9512 </Y>
</outline>
<outline>
<col1>4.6295 </col1>
<col2>1.9873 </col2>
<col3>9.0801 </col3>
<orient>168.5207 </orient>
<X>9.6015 </X>
<Y>47.2483 </Y>
</outline>
<outline>
<col1>2.2552 </col1>
<col2>2.2540 </col2>
<col3>4.6961 </col3>
<orient>75.7973 </orient>
<X>11.5972 </X>
<Y>62.5541 </Y>
</outline>
<outline>
<col1>0.5138 </col1>
<col2>0.4345 </col2>
<col3>0.2213 </col3>
<orient>118.0355 </orient>
<X>38.1776 </X>
<Y>3.3826 </Y>
</outline>
<outline>
<col1>2.6106 </col1>
<col2>1.2108 </col2>
<col3>3.0751 </col3>
<orient>38.4305 </orient>
<X>69.5079 </X>
<Y>23.6980 </Y>
</outline>
<outline>
<col1>2.4152 </col1>
<col2>0.9338 </col2>
<col3>1.1277 </col3>
<orient>110.6773 </orient>
<X>67.3647 </X>
<Y>34.3013 </Y>
</outline>
<outline>
<col1>3.3693 </col1>
<col2>2.5378 </col2>
<col3>5.9028 </col3>
<orient>35.2086 </orient>
<X>71.2937 </X>
<Y>18.7563 </Y>
</outline>
<outline>
<col1>3.3119 </col1>
<col2>2.6168 </col2>
<col3>8.2010 </col3>
<orient>10.9531 </orient>
<X>73.7335 </X>
<Y>24.2038 </Y>
</outline>
<outline>
<col1>0.0683 </col1>
<col2>0.0681 </col2>
<col3>0.0023 </col3>
<orient>145.5463 </orient>
<X>1.8953 </X>
<Y>72.3927 </Y>
</outline>
<outline>
<col1>0.8966 </col1>
<col2>0.5437 </col2>
<col3>0.2437 </col3>
<orient>140.3044 </orient>
<X>66.7926 </X>
<Y>48.5843 </Y>
</outline>
<outline>
<col1>3.8598 </col1>
<col2>2.3200 </col2>
<col3>7.5740 </col3>
<orient>24.0896 </orient>
<X>70.6809 </X>
<Y>76.9344 </Y>
</outline>
<outline>
<col1>0.8392 </col1>
<col2>0.4744 </col2>
<col3>0.1991 </col3>
<orient>2.9377 </orient>
<X>70.7343 </X>
<Y>21.4346 </Y>
</outline>
<outline>
<col1>1.0566 </col1>
<col2>0.9029 </col2>
<col3>0.4770 </col3>
<orient>27.8454 </orient>
<X>1.1219 </X>
<Y>40.7421 </Y>
</outline>
<outline>
<col1>2.6808 </col1>
<col2>1.0842 </col2>
<col3>2.1994 </col3>
<orient>3.2263 </orient>
<X>70.5959 </X>
<Y>11.6469 </Y>
</outline>
<outline>
<col1>0.6719 </col1>
<col2>0.0443 </col2>
<col3>0.0149 </col3>
<orient>65.9209 </orient>
<X>23.1881 </X>
<Y>30.0214 </Y>
</outline>
<outline>
<col1>6.6233 </col1>
<col2>3.2776 </col2>
<col3>17.7243 </col3>
<orient>79.7759 </orient>
<X>18.7321 </X>
<Y>48.8583 </Y>
</outline>
<outline>
<col1>3.9318 </col1>
<col2>3.3959 </col2>
<col3>11.9155 </col3>
<orient>58.9429 </orient>
<X>55.2839 </X>
<Y>22.0996 </Y>
</outline>
<outline>
<col1>0.0237 </col1>
<col2>0.0138 </col2>
<col3>0.0002 </col3>
<orient>117.2190 </orient>
<X>5.3275 </X>
<Y>11.6489 </Y>
</outline>
<outline>
<col1>1.5288 </col1>
<col2>0.8957 </col2>
<col3>1.3652 </col3>
<orient>50.2105 </orient>
<X>34.3848 </X>
<Y>25.4689 </Y>
</outline>
<outline>
<col1>0.5924 </col1>
<col2>0.4519 </col2>
<col3>0.1339 </col3>
<orient>36.9095 </orient>
<X>35.2742 </X>
<Y>39.4363 </Y>
</outline>
<outline>
<col1>4.1495 </col1>
<col2>2.5760 </col2>
<col3>10.0997 </col3>
<orient>36.3474 </orient>
<X>49.3467 </X>
<Y>58.6607 </Y>
</outline>
<outline>
<col1>2.4083 </col1>
<col2>1.3573 </col2>
<col3>1.6343 </col3>
<orient>22.7895 </orient>
<X>13.5039 </X>
<Y>60.4306 </Y>
</outline>
<outline>
<col1>3.6680 </col1>
<col2>2.9052 </col2>
<col3>9.9591 </col3>
<orient>174.6918 </orient>
<X>28.5301 </X>
<Y>33.1510 </Y>
</outline>
<outline>
<col1>0.9778 </col1>
<col2>0.6543 </col2>
<col3>0.5914 </col3>
<orient>34.5619 </orient>
<X>17.8943 </X>
<Y>23.3709 </Y>
</outline>
<outline>
<col1>3.7756 </col1>
<col2>2.0795 </col2>
<col3>5.1793 </col3>
<orient>133.4168 </orient>
<X>77.3898 </X>
<Y>13.2819 </Y>
</outline>
<outline>
<col1>0.5226 </col1>
<col2>0.2809 </col2>
<col3>0.1167 </col3>
<orient>45.4239 </orient>
<X>63.7746 </X>
<Y>14.1326 </Y>
</outline>
<outline>
<col1>1.2578 </col1>
<col2>0.8611 </col2>
<col3>1.0753 </col3>
<orient>176.0445 </orient>
<X>37.1417 </X>
<Y>31.4033 </Y>
</outline>
<outline>
<col1>0.6801 </col1>
<col2>0.3547 </col2>
<col3>0.2103 </col3>
<orient>93.6129 </orient>
<X>7.1074 </X>
<Y>18.1082 </Y>
</outline>
<outline>
<col1>2.9634 </col1>
<col2>1.4854 </col2>
<col3>4.3847 </col3>
<orient>5.3056 </orient>
<X>11.9919 </X>
<Y>50.9714 </Y>
</outline>
<outline>
<col1>2.6839 </col1>
<col2>1.5900 </col2>
<col3>2.1337 </col3>
<orient>38.9712 </orient>
<X>22.6841 </X>
<Y>72.7032 </Y>
</outline>
<outline>
<col1>0.9447 </col1>
<col2>0.3425 </col2>
<col3>0.1618 </col3>
<orient>159.5603 </orient>
<X>44.2913 </X>
<Y>68.5941 </Y>
</outline>
<outline>
<col1>2.1301 </col1>
<col2>1.2750 </col2>
<col3>2.5645 </col3>
<orient>36.5626 </orient>
<X>25.8486 </X>
<Y>21.0784 </Y>
</outline>
<outline>
<col1>1.1530 </col1>
<col2>0.7306 </col2>
<col3>0.4227 </col3>
<orient>162.0827 </orient>
<X>63.0314 </X>
<Y>55.4535 </Y>
</outline>
<outline>
<col1>1.7221 </col1>
<col2>0.8953 </col2>
<col3>1.2333 </col3>
<orient>167.2674 </orient>
<X>51.6839 </X>
<Y>37.0358 </Y>
</outline>
<outline>
<col1>2.3036 </col1>
<col2>1.7153 </col2>
<col3>1.9757 </col3>
<orient>179.1183 </orient>
<X>14.4769 </X>
<Y>65.6263 </Y>
</outline>
<outline>
<col1>0.5182 </col1>
<col2>0.2585 </col2>
<col3>0.1159 </col3>
<orient>110.3136 </orient>
<X>23.1161 </X>
<Y>36.0809 </Y>
</outline>
<outline>
<col1>0.2886 </col1>
<col2>0.0381 </col2>
<col3>0.0055 </col3>
<orient>148.8770 </orient>
<X>21.9099 </X>
<Y>58.6019 </Y>
</outline>
<outline>
<col1>1.5341 </col1>
<col2>1.4005 </col2>
<col3>1.2041 </col3>
<orient>128.7145 </orient>
<X>65.6971 </X>
<Y>22.8248 </Y>
</outline>
<outline>
<col1>0.8130 </col1>
<col2>0.3880 </col2>
<col3>0.3019 </col3>
<orient>43.4601 </orient>
<X>61.3799 </X>
<Y>34.1403 </Y>
</outline>
<outline>
<col1>1.6006 </col1>
<col2>0.7776 </col2>
<col3>0.6223 </col3>
<orient>96.2954 </orient>
<X>1.0014 </X>
<Y>24.0551 </Y>
</outline>
<outline>
<col1>1.9504 </col1>
<col2>0.7391 </col2>
<col3>0.9448 </col3>
<orient>6.3709 </orient>
<X>54.9025 </X>
<Y>62.0637 </Y>
</outline>
<outline>
<col1>1.4009 </col1>
<col2>1.3765 </col2>
<col3>1.1563 </col3>
<orient>167.0299 </orient>
<X>51.5201 </X>
<Y>47.1703 </Y>
</outline>
<outline>
<col1>1.1975 </col1>
<col2>0.9985 </col2>
<col3>1.1660 </col3>
<orient>81.0501 </orient>
<X>24.0890 </X>
<Y>43.8992 </Y>
</outline>
<outline>
<col1>0.9108 </col1>
<col2>0.8755 </col2>
<col3>0.5813 </col3>
<orient>68.9886 </orient>
<X>74.0970 </X>
<Y>37.8432 </Y>
</outline>
<outline>
<col1>3.2914 </col1>
<col2>1.5942 </col2>
<col3>5.2266 </col3>
<orient>53.9339 </orient>
<X>77.1244 </X>
<Y>53.5571 </Y>
</outline>
<outline>
<col1>1.4495 </col1>
<col2>1.3978 </col2>
<col3>1.9992 </col3>
<orient>172.3808 </orient>
<X>47.9549 </X>
<Y>18.7399 </Y>
</outline>
<outline>
<col1>3.8199 </col1>
<col2>1.9223 </col2>
<col3>6.9720 </col3>
<orient>143.5148 </orient>
<X>14.0613 </X>
<Y>5.1125 </Y>
</outline>
<outline>
<col1>4.1522 </col1>
<col2>0.9218 </col2>
<col3>1.9137 </col3>
<orient>68.1454 </orient>
<X>15.6963 </X>
<Y>18.3620 </Y>
</outline>
<outline>
<col1>13.5846 </col1>
<col2>6.1017 </col2>
<col3>51.5913 </col3>
<orient>178.0292 </orient>
<X>49.6062 </X>
<Y>38.4873 </Y>
</outline>
<outline>
<col1>2.2031 </col1>
<col2>1.1564 </col2>
<col3>2.5225 </col3>
<orient>121.8662 </orient>
<X>15.0635 </X>
<Y>35.3422 </Y>
</outline>
<outline>
<col1>1.8053 </col1>
<col2>1.3579 </col2>
<col3>1.8114 </col3>
<orient>162.3846 </orient>
<X>57.2804 </X>
<Y>59.5579 </Y>
</outline>
<outline>
<col1>4.3452 </col1>
<col2>2.1442 </col2>
<col3>8.9891 </col3>
<orient>155.2482 </orient>
<X>2.0096 </X>
<Y>39.9278 </Y>
</outline>
<outline>
<col1>4.2836 </col1>
<col2>2.6441 </col2>
<col3>5.6631 </col3>
<orient>42.6747 </orient>
<X>30.4975 </X>
<Y>29.5638 </Y>
</outline>
<outline>
<col1>0.9947 </col1>
<col2>0.1953 </col2>
<col3>0.0971 </col3>
<orient>75.1053 </orient>
<X>46.3531 </X>
<Y>34.6914 </Y>
</outline>
<outline>
<col1>1.5652 </col1>
<col2>0.8516 </col2>
<col3>1.0374 </col3>
<orient>129.3753 </orient>
<X>47.0978 </X>
<Y>60.3058 </Y>
</outline>
<outline>
<col1>2.0686 </col1>
<col2>1.8026 </col2>
<col3>1.8645 </col3>
<orient>33.2617 </orient>
<X>11.6980 </X>
<Y>62.9037 </Y>
</outline>
<outline>
<col1>0.0560 </col1>
<col2>0.0153 </col2>
<col3>0.0004 </col3>
<orient>73.1377 </orient>
<X>45.5059 </X>
<Y>45.7451 </Y>
</outline>
<outline>
<col1>8.8589 </col1>
<col2>7.0864 </col2>
<col3>50.1356 </col3>
<orient>22.2282 </orient>
<X>44.2233 </X>
<Y>6.2195 </Y>
</outline>
<outline>
<col1>3.2633 </col1>
<col2>1.7041 </col2>
<col3>5.5333 </col3>
<orient>164.8296 </orient>
<X>74.3215 </X>
<Y>69.7872 </Y>
</outline>
<outline>
<col1>7.6721 </col1>
<col2>4.9020 </col2>
<col3>36.9774 </col3>
<orient>15.8513 </orient>
<X>42.6623 </X>
<Y>21.8356 </Y>
</outline>
<outline>
<col1>5.2754 </col1>
<col2>3.1289 </col2>
<col3>9.7545 </col3>
<orient>120.3118 </orient>
<X>74.7272 </X>
<Y>66.8707 </Y>
</outline>
<outline>
<col1>1.9162 </col1>
<col2>1.2925 </col2>
<col3>2.3695 </col3>
<orient>115.7271 </orient>
<X>58.9341 </X>
<Y>74.8601 </Y>
</outline>
<outline>
<col1>1.7183 </col1>
<col2>1.1379 </col2>
<col3>1.9502 </col3>
<orient>152.9894 </orient>
<X>13.5087 </X>
<Y>22.1559 </Y>
</outline>
<outline>
<col1>4.6079 </col1>
<col2>2.7883 </col2>
<col3>10.2483 </col3>
<orient>54.7831 </orient>
<X>42.6195 </X>
<Y>55.5682 </Y>
</outline>
<outline>
<col1>1.8519 </col1>
<col2>1.1581 </col2>
<col3>1.0723 </col3>
<orient>95.3436 </orient>
<X>14.1518 </X>
<Y>27.4711 </Y>
</outline>
<outline>
<col1>0.8637 </col1>
<col2>0.4630 </col2>
<col3>0.2000 </col3>
<orient>68.5280 </orient>
<X>16.1428 </X>
<Y>8.6875 </Y>
</outline>
<outline>
<col1>2.3925 </col1>
<col2>0.6513 </col2>
<col3>0.7973 </col3>
<orient>78.0996 </orient>
<X>24.0783 </X>
<Y>69.7681 </Y>
</outline>
<outline>
<col1>0.8898 </col1>
<col2>0.7126 </col2>
<col3>0.3170 </col3>
<orient>168.3865 </orient>
<X>26.9613 </X>
<Y>66.4118 </Y>
</outline>
<outline>
<col1>3.2568 </col1>
<col2>2.2350 </col2>
<col3>4.3438 </col3>
<orient>32.2515 </orient>
<X>17.4127 </X>
<Y>6.8130 </Y>
</outline>
<outline>
<col1>2.3753 </col1>
<col2>1.7634 </col2>
<col3>4.1636 </col3>
<orient>64.9071 </orient>
<X>6.3081 </X>
<Y>66.0065 </Y>
</outline>
<outline>
<col1>1.9663 </col1>
<col2>1.3741 </col2>
<col3>2.0236 </col3>
<orient>158.5719 </orient>
<X>5.7097 </X>
<Y>17.7474 </Y>
</outline>
<outline>
<col1>1.4174 </col1>
<col2>0.9608 </col2>
<col3>0.6809 </col3>
<orient>70.9691 </orient>
<X>17.6366 </X>
<Y>30.3226 </Y>
</outline>
<outline>
<col1>2.1414 </col1>
<col2>1.7437 </col2>
<col3>2.5276 </col3>
<orient>162.3476 </orient>
<X>40.9356 </X>
<Y>32.3111 </Y>
</outline>
<outline>
<col1>3.5489 </col1>
<col2>0.3303 </col2>
<col3>1.0986 </col3>
<orient>158.8972 </orient>
<X>31.0429 </X>
<Y>34.1624 </Y>
</outline>
<outline>
<col1>0.7065 </col1>
<col2>0.5130 </col2>
<col3>0.1812 </col3>
<orient>67.9590 </orient>
<X>23.4000 </X>
<Y>49.6136 </Y>
</outline>
<outline>
<col1>1.2969 </col1>
<col2>0.9701 </col2>
<col3>1.2573 </col3>
<orient>174.3622 </orient>
<X>32.2552 </X>
<Y>24.6050 </Y>
</outline>
<outline>
<col1>1.6313 </col1>
<col2>1.2062 </col2>
<col3>1.3433 </col3>
<orient>67.1899 </orient>
<X>13.3495 </X>
<Y>43.9015 </Y>
</outline>
<outline>
<col1>0.2654 </col1>
<col2>0.2571 </col2>
<col3>0.0341 </col3>
<orient>76.8049 </orient>
<X>49.6657 </X>
<Y>53.7595 </Y>
</outline>
<outline>
<col1>0.7641 </col1>
<col2>0.3670 </col2>
<col3>0.1402 </col3>
<orient>116.7861 </orient>
<X>69.6869 </X>
<Y>7.3624 </Y>
</outline>
<outline>
<col1>0.2928 </col1>
<col2>0.0973 </col2>
<col3>0.0177 </col3>
<orient>15.3589 </orient>
<X>37.5405 </X>
<Y>17.8741 </Y>
</outline>
<outline>
<col1>2.9750 </col1>
<col2>2.0451 </col2>
<col3>5.1872 </col3>
<orient>137.6939 </orient>
<X>37.8999 </X>
<Y>68.0014 </Y>
</outline>
<outline>
<col1>2.7338 </col1>
<col2>2.2228 </col2>
<col3>3.8901 </col3>
<orient>9.0509 </orient>
<X>33.2016 </X>
<Y>0.4793 </Y>
</outline>
<outline>
<col1>2.4785 </col1>
<col2>1.4149 </col2>
<col3>2.7676 </col3>
<orient>153.6554 </orient>
<X>21.4335 </X>
<Y>25.3106 </Y>
</outline>
<outline>
<col1>1.7643 </col1>
<col2>0.1780 </col2>
<col3>0.1784 </col3>
<orient>129.0691 </orient>
<X>52.4144 </X>
<Y>34.7850 </Y>
</outline>
<outline>
<col1>1.5169 </col1>
<col2>1.0491 </col2>
<col3>1.2839 </col3>
<orient>171.6958 </orient>
<X>76.4591 </X>
<Y>25.2362 </Y>
</outline>
<outline>
<col1>0.7109 </col1>
<col2>0.3999 </col2>
<col3>0.2096 </col3>
<orient>174.2172 </orient>
<X>0.6341 </X>
<Y>57.3955 </Y>
</outline>
<outline>
<col1>2.2520 </col1>
<col2>1.3343 </col2>
<col3>2.7308 </col3>
<orient>141.0867 </orient>
<X>9.4307 </X>
<Y>52.0977 </Y>
</outline>
<outline>
<col1>7.9228 </col1>
<col2>5.7659 </col2>
<col3>43.0141 </col3>
<orient>179.3248 </orient>
<X>53.7282 </X>
<Y>17.6291 </Y>
</outline>
<outline>
<col1>2.6225 </col1>
<col2>1.2361 </col2>
<col3>2.8811 </col3>
<orient>172.4853 </orient>
<X>63.4014 </X>
<Y>33.0950 </Y>
</outline>
<outline>
<col1>4.2251 </col1>
<col2>2.4946 </col2>
<col3>8.1787 </col3>
<orient>169.9733 </orient>
<X>59.3457 </X>
<Y>49.5210 </Y>
</outline>
<outline>
<col1>2.5644 </col1>
<col2>1.7396 </col2>
<col3>4.3315 </col3>
<orient>62.4692 </orient>
<X>19.1888 </X>
<Y>66.0694 </Y>
</outline>
<outline>
<col1>3.0011 </col1>
<col2>1.3857 </col2>
<col3>4.0587 </col3>
<orient>89.7389 </orient>
<X>43.3198 </X>
<Y>15.5730 </Y>
</outline>
<outline>
<col1>0.6248 </col1>
<col2>0.4674 </col2>
<col3>0.1460 </col3>
<orient>4.1826 </orient>
<X>38.7205 </X>
<Y>37.7951 </Y>
</outline>
<outline>
<col1>1.9300 </col1>
<col2>0.9228 </col2>
<col3>1.7385 </col3>
<orient>43.9567 </orient>
<X>9.1051 </X>
<Y>35.4476 </Y>
</outline>
<outline>
<col1>0.3829 </col1>
<col2>0.1606 </col2>
<col3>0.0307 </col3>
<orient>73.1562 </orient>
<X>22.0900 </X>
<Y>36.8239 </Y>
</outline>
<outline>
<col1>2.0172 </col1>
<col2>0.8463 </col2>
<col3>0.8536 </col3>
<orient>23.6647 </orient>
<X>23.9812 </X>
<Y>59.9542 </Y>
</outline>
<outline>
<col1>5.6254 </col1>
<col2>3.5564 </col2>
<col3>18.2715 </col3>
<orient>24.4304 </orient>
<X>52.9839 </X>
<Y>67.9615 </Y>
</outline>
<outline>
<col1>2.3502 </col1>
<col2>1.2714 </col2>
<col3>2.9709 </col3>
<orient>155.3654 </orient>
<X>53.6192 </X>
<Y>65.3897 </Y>
</outline>
<outline>
<col1>8.0405 </col1>
<col2>5.0893 </col2>
<col3>32.2946 </col3>
<orient>33.1731 </orient>
<X>61.2758 </X>
<Y>50.5851 </Y>
</outline>
<outline>
<col1>3.7795 </col1>
<col2>1.1551 </col2>
<col3>3.8996 </col3>
<orient>149.4031 </orient>
<X>17.5219 </X>
<Y>57.9935 </Y>
</outline>
<outline>
<col1>2.1127 </col1>
<col2>1.2238 </col2>
<col3>1.8771 </col3>
<orient>98.0753 </orient>
<X>5.4897 </X>
<Y>57.4476 </Y>
</outline>
<outline>
<col1>0.2145 </col1>
<col2>0.1153 </col2>
<col3>0.0124 </col3>
<orient>13.2441 </orient>
<X>46.1911 </X>
<Y>39.1562 </Y>
</outline>
<outline>
<col1>1.0493 </col1>
<col2>0.5510 </col2>
<col3>0.2891 </col3>
<orient>22.4465 </orient>
<X>77.4044 </X>
<Y>0.0300 </Y>
</outline>
<outline>
<col1>1.4794 </col1>
<col2>1.0390 </col2>
<col3>1.3678 </col3>
<orient>69.1493 </orient>
<X>37.3392 </X>
<Y>53.8130 </Y>
</outline>
<outline>
<col1>2.6633 </col1>
<col2>1.7960 </col2>
<col3>4.7714 </col3>
<orient>102.9559 </orient>
<X>23.9515 </X>
<Y>24.9719 </Y>
</outline>
<outline>
<col1>0.3816 </col1>
<col2>0.1927 </col2>
<col3>0.0368 </col3>
<orient>8.0898 </orient>
<X>49.1375 </X>
<Y>45.0840 </Y>
</outline>
<outline>
<col1>0.2230 </col1>
<col2>0.0560 </col2>
<col3>0.0062 </col3>
<orient>17.2722 </orient>
<X>66.9353 </X>
<Y>72.2313 </Y>
</outline>
<outline>
<col1>0.1982 </col1>
<col2>0.1494 </col2>
<col3>0.0148 </col3>
<orient>147.8851 </orient>
<X>19.4384 </X>
<Y>18.2679 </Y>
</outline>
<outline>
<col1>0.8658 </col1>
<col2>0.4592 </col2>
<col3>0.3424 </col3>
<orient>112.2918 </orient>
<X>38.7473 </X>
<Y>40.4214 </Y>
</outline>
<outline>
<col1>0.7204 </col1>
<col2>0.3936 </col2>
<col3>0.1418 </col3>
<orient>107.2677 </orient>
<X>25.8316 </X>
<Y>25.4745 </Y>
</outline>
<outline>
<col1>3.2576 </col1>
<col2>1.5890 </col2>
<col3>3.4958 </col3>
<orient>105.4842 </orient>
<X>69.5330 </X>
<Y>16.9544 </Y>
</outline>
<outline>
<col1>1.1693 </col1>
<col2>1.0266 </col2>
<col3>1.0831 </col3>
<orient>92.5970 </orient>
<X>46.3225 </X>
<Y>24.6186 </Y>
</outline>
<outline>
<col1>3.4100 </col1>
<col2>2.5647 </col2>
<col3>5.1300 </col3>
<orient>48.0437 </orient>
<X>8.8849 </X>
<Y>19.8949 </Y>
</outline>
<outline>
<col1>1.0338 </col1>
<col2>0.9521 </col2>
<col3>0.7504 </col3>
<orient>160.4701 </orient>
<X>69.6149 </X>
<Y>26.8116 </Y>
</outline>
<outline>
<col1>2.7460 </col1>
<col2>2.4334 </col2>
<col3>5.9685 </col3>
<orient>156.1139 </orient>
<X>31.6578 </X>
<Y>7.1974 </Y>
</outline>
<outline>
<col1>1.4470 </col1>
<col2>0.6068 </col2>
<col3>0.4390 </col3>
<orient>103.5422 </orient>
<X>25.2914 </X>
<Y>23.1250 </Y>
</outline>
<outline>
<col1>6.4846 </col1>
<col2>4.0354 </col2>
<col3>18.4220 </col3>
<orient>22.3184 </orient>
<X>62.4737 </X>
<Y>55.1633 </Y>
</outline>
<outline>
<col1>0.2150 </col1>
<col2>0.2077 </col2>
<col3>0.0223 </col3>
<orient>144.7614 </orient>
<X>22.1734 </X>
<Y>62.7051 </Y>
</outline>
<outline>
<col1>3.6445 </col1>
<col2>2.7585 </col2>
<col3>5.8493 </col3>
<orient>93.9969 </orient>
<X>13.3769 </X>
<Y>32.2225 </Y>
</outline>
<outline>
<col1>1.1783 </col1>
<col2>0.7311 </col2>
<col3>0.4307 </col3>
<orient>57.9360 </orient>
<X>40.2331 </X>
<Y>57.5916 </Y>
</outline>
<outline>
<col1>0.1031 </col1>
<col2>0.0754 </col2>
<col3>0.0039 </col3>
<orient>81.3226 </orient>
<X>10.0759 </X>
<Y>65.5607 </Y>
</outline>
<outline>
<col1>8.9656 </col1>
<col2>5.2154 </col2>
<col3>32.2102 </col3>
<orient>62.6230 </orient>
<X>71.0112 </X>
<Y>64.9479 </Y>
</outline>
<outline>
<col1>0.0315 </col1>
<col2>0.0113 </col2>
<col3>0.0002 </col3>
<orient>83.2407 </orient>
<X>15.5535 </X>
<Y>3.2228 </Y>
</outline>
<outline>
<col1>0.8192 </col1>
<col2>0.7614 </col2>
<col3>0.6072 </col3>
<orient>151.1231 </orient>
<X>29.5884 </X>
<Y>10.8066 </Y>
</outline>
<outline>
<col1>12.3586 </col1>
<col2>9.6326 </col2>
<col3>115.8817 </col3>
<orient>7.6895 </orient>
<X>61.1961 </X>
<Y>41.0876 </Y>
</outline>
<outline>
<col1>2.5826 </col1>
<col2>1.8462 </col2>
<col3>2.3840 </col3>
<orient>164.3849 </orient>
<X>26.8290 </X>
<Y>70.5111 </Y>
</outline>
<outline>
<col1>2.1373 </col1>
<col2>1.2110 </col2>
<col3>2.4543 </col3>
<orient>141.9927 </orient>
<X>76.4885 </X>
<Y>44.3131 </Y>
</outline>
<outline>
<col1>2.1186 </col1>
<col2>1.1516 </col2>
<col3>1.8312 </col3>
<orient>85.7797 </orient>
<X>77.5335 </X>
<Y>6.0323 </Y>
</outline>
<outline>
<col1>2.0059 </col1>
<col2>1.4372 </col2>
<col3>2.6559 </col3>
<orient>53.4007 </orient>
<X>10.6051 </X>
<Y>32.5482 </Y>
</outline>
<outline>
<col1>2.9408 </col1>
<col2>1.8153 </col2>
<col3>5.2599 </col3>
<orient>67.8959 </orient>
<X>18.0741 </X>
<Y>41.7142 </Y>
</outline>
<outline>
<col1>0.5573 </col1>
<col2>0.4125 </col2>
<col3>0.1733 </col3>
<orient>91.4584 </orient>
<X>7.4674 </X>
<Y>24.4381 </Y>
</outline>
<outline>
<col1>1.2958 </col1>
<col2>1.2503 </col2>
<col3>1.3990 </col3>
<orient>149.9674 </orient>
<X>54.1169 </X>
<Y>20.2885 </Y>
</outline>
<outline>
<col1>3.3119 </col1>
<col2>2.5528 </col2>
<col3>7.7364 </col3>
<orient>3.7810 </orient>
<X>5.8064 </X>
<Y>74.3294 </Y>
</outline>
<outline>
<col1>6.1089 </col1>
<col2>3.0486 </col2>
<col3>18.5789 </col3>
<orient>40.7254 </orient>
<X>22.4079 </X>
<Y>25.3064 </Y>
</outline>
<outline>
<col1>1.2732 </col1>
<col2>1.1192 </col2>
<col3>1.2131 </col3>
<orient>86.4527 </orient>
<X>7.1347 </X>
<Y>43.9278 </Y>
</outline>
<outline>
<col1>0.6624 </col1>
<col2>0.3572 </col2>
<col3>0.1183 </col3>
<orient>96.9416 </orient>
<X>72.1090 </X>
<Y>68.3176 </Y>
</outline>
<outline>
<col1>1.7831 </col1>
<col2>1.0147 </col2>
<col3>0.9047 </col3>
<orient>70.3861 </orient>
<X>18.0326 </X>
<Y>14.6246 </Y>
</outline>
<outline>
<col1>3.2300 </col1>
<col2>0.9823 </col2>
<col3>2.6878 </col3>
<orient>0.0677 </orient>
<X>61.1927 </X>
<Y>11.9707 </Y>
</outline>
<outline>
<col1>2.0224 </col1>
<col2>1.2860 </col2>
<col3>1.3004 </col3>
<orient>29.4241 </orient>
<X>57.5774 </X>
<Y>69.0116 </Y>
</outline>
<outline>
<col1>0.5223 </col1>
<col2>0.4475 </col2>
<col3>0.1500 </col3>
<orient>32.3694 </orient>
<X>74.0462 </X>
<Y>16.9797 </Y>
</outline>
<outline>
<col1>3.6769 </col1>
<col2>0.7964 </col2>
<col3>1.7089 </col3>
<orient>167.4894 </orient>
<X>57.8198 </X>
<Y>33.5001 </Y>
</outline>
<outline>
<col1>0.4413 </col1>
<col2>0.3342 </col2>
<col3>0.0822 </col3>
<orient>120.4847 </orient>
<X>77.4363 </X>
<Y>45.6038 </Y>
</outline>
<outline>
<col1>1.3023 </col1>
<col2>0.3752 </col2>
<col3>0.3645 </col3>
<orient>59.1014 </orient>
<X>18.7821 </X>
<Y>53.0920 </Y>
</outline>
<outline>
<col1>1.8110 </col1>
<col2>0.9080 </col2>
<col3>1.3208 </col3>
<orient>84.2501 </orient>
<X>33.3581 </X>
<Y>67.1573 </Y>
</outline>
<outline>
<col1>0.8570 </col1>
<col2>0.6372 </col2>
<col3>0.4028 </col3>
<orient>11.7158 </orient>
<X>56.5878 </X>
<Y>50.7649 </Y>
</outline>
<outline>
<col1>0.3153 </col1>
<col2>0.2584 </col2>
<col3>0.0407 </col3>
<orient>109.6129 </orient>
<X>5.1639 </X>
<Y>77.4028 </Y>
</outline>
<outline>
<col1>3.9632 </col1>
<col2>2.9588 </col2>
<col3>6.3776 </col3>
<orient>40.3098 </orient>
<X>67.0552 </X>
<Y>38.2998 </Y>
</outline>
<outline>
<col1>1.6029 </col1>
<col2>1.3806 </col2>
<col3>1.6583 </col3>
<orient>152.6881 </orient>
<X>21.8226 </X>
<Y>50.0826 </Y>
</outline>
<outline>
<col1>1.3859 </col1>
<col2>1.3738 </col2>
<col3>1.3188 </col3>
<orient>10.8351 </orient>
<X>36.3828 </X>
<Y>8.4296 </Y>
</outline>
<outline>
<col1>1.2455 </col1>
<col2>0.9897 </col2>
<col3>1.1491 </col3>
<orient>151.3895 </orient>
<X>14.0770 </X>
<Y>46.6223 </Y>
</outline>
<outline>
<col1>0.5419 </col1>
<col2>0.2729 </col2>
<col3>0.0995 </col3>
<orient>154.0973 </orient>
<X>32.4990 </X>
<Y>76.4253 </Y>
</outline>
<outline>
<col1>2.7977 </col1>
<col2>2.1857 </col2>
<col3>4.3133 </col3>
<orient>39.5967 </orient>
<X>17.4197 </X>
<Y>49.3781 </Y>
</outline>
<outline>
<col1>2.1870 </col1>
<col2>1.8084 </col2>
<col3>1.9774 </col3>
<orient>172.3772 </orient>
<X>59.5030 </X>
<Y>44.0249 </Y>
</outline>
<outline>
<col1>1.1648 </col1>
<col2>0.9364 </col2>
<col3>0.5454 </col3>
<orient>148.0490 </orient>
<X>65.8887 </X>
<Y>61.8609 </Y>
</outline>
<outline>
<col1>0.2711 </col1>
<col2>0.0876 </col2>
<col3>0.0119 </col3>
<orient>171.3934 </orient>
<X>1.4826 </X>
<Y>56.3231 </Y>
</outline>
<outline>
<col1>0.9999 </col1>
<col2>0.4923 </col2>
<col3>0.4896 </col3>
<orient>39.5213 </orient>
<X>46.4143 </X>
<Y>15.3909 </Y>
</outline>
<outline>
<col1>4.9140 </col1>
<col2>2.7101 </col2>
<col3>13.1656 </col3>
<orient>175.6053 </orient>
<X>71.9263 </X>
<Y>42.7780 </Y>
</outline>
<outline>
<col1>1.7481 </col1>
<col2>1.1638 </col2>
<col3>1.0172 </col3>
<orient>170.4501 </orient>
<X>23.7750 </X>
<Y>38.4884 </Y>
</outline>
<outline>
<col1>0.1159 </col1>
<col2>0.0845 </col2>
<col3>0.0049 </col3>
<orient>84.6270 </orient>
<X>26.9845 </X>
<Y>7.6313 </Y>
</outline>
<outline>
<col1>0.0925 </col1>
<col2>0.0727 </col2>
<col3>0.0034 </col3>
<orient>37.9071 </orient>
<X>14.0974 </X>
<Y>53.1053 </Y>
</outline>
<outline>
<col1>3.6869 </col1>
<col2>2.4901 </col2>
<col3>7.9264 </col3>
<orient>160.6673 </orient>
<X>17.4789 </X>
<Y>24.9956 </Y>
</outline>
<outline>
<col1>4.8053 </col1>
<col2>2.3996 </col2>
<col3>11.3477 </col3>
<orient>53.7294 </orient>
<X>47.5338 </X>
<Y>40.4527 </Y>
</outline>
<outline>
<col1>3.3151 </col1>
<col2>2.5779 </col2>
<col3>4.2730 </col3>
<orient>162.3553 </orient>
<X>44.4353 </X>
<Y>6.3107 </Y>
</outline>
<outline>
<col1>1.2894 </col1>
<col2>0.5618 </col2>
<col3>0.3622 </col3>
<orient>149.7704 </orient>
<X>14.0615 </X>
<Y>28.9765 </Y>
</outline>
<outline>
<col1>1.7561 </col1>
<col2>1.4435 </col2>
<col3>2.3950 </col3>
<orient>10.2343 </orient>
<X>9.4219 </X>
<Y>74.3983 </Y>
</outline>
<outline>
<col1>0.2816 </col1>
<col2>0.2695 </col2>
<col3>0.0677 </col3>
<orient>91.0269 </orient>
<X>61.0609 </X>
<Y>24.3459 </Y>
</outline>
<outline>
<col1>1.1148 </col1>
<col2>0.6000 </col2>
<col3>0.5716 </col3>
<orient>142.8990 </orient>
<X>49.2794 </X>
<Y>68.2621 </Y>
</outline>
<outline>
<col1>3.4181 </col1>
<col2>1.9685 </col2>
<col3>4.7820 </col3>
<orient>96.8034 </orient>
<X>60.2653 </X>
<Y>11.1752 </Y>
</outline>
<outline>
<col1>2.3022 </col1>
<col2>2.0697 </col2>
<col3>4.5665 </col3>
<orient>135.0361 </orient>
<X>12.6044 </X>
<Y>23.8832 </Y>
</outline>
<outline>
<col1>4.9366 </col1>
<col2>2.8832 </col2>
<col3>11.0845 </col3>
<orient>169.4449 </orient>
<X>31.7880 </X>
<Y>39.5122 </Y>
</outline>
<outline>
<col1>1.5270 </col1>
<col2>0.9731 </col2>
<col3>1.4683 </col3>
<orient>161.1539 </orient>
<X>73.9057 </X>
<Y>64.7949 </Y>
</outline>
<outline>
<col1>1.9446 </col1>
<col2>1.0106 </col2>
<col3>1.4132 </col3>
<orient>79.6455 </orient>
<X>68.0969 </X>
<Y>39.6788 </Y>
</outline>
<outline>
<col1>2.1245 </col1>
<col2>1.3474 </col2>
<col3>1.4313 </col3>
<orient>125.5819 </orient>
<X>56.3297 </X>
<Y>31.1661 </Y>
</outline>
<outline>
<col1>0.6147 </col1>
<col2>0.3301 </col2>
<col3>0.1014 </col3>
<orient>10.7908 </orient>
<X>49.2729 </X>
<Y>18.8594 </Y>
</outline>
<outline>
<col1>0.0571 </col1>
<col2>0.0455 </col2>
<col3>0.0013 </col3>
<orient>38.0016 </orient>
<X>43.1875 </X>
<Y>30.9617 </Y>
</outline>
<outline>
<col1>3.6462 </col1>
<col2>1.9667 </col2>
<col3>3.9008 </col3>
<orient>174.3051 </orient>
<X>65.6373 </X>
<Y>2.9155 </Y>
</outline>
<outline>
<col1>2.2375 </col1>
<col2>2.1877 </col2>
<col3>3.6339 </col3>
<orient>140.1997 </orient>
<X>37.4064 </X>
<Y>54.3577 </Y>
</outline>
<outline>
<col1>3.5061 </col1>
<col2>1.9238 </col2>
<col3>6.6103 </col3>
<orient>174.3245 </orient>
<X>25.6563 </X>
<Y>48.8076 </Y>
</outline>
<outline>
<col1>0.7361 </col1>
<col2>0.7290 </col2>
<col3>0.4900 </col3>
<orient>20.9259 </orient>
<X>58.4869 </X>
<Y>31.4898 </Y>
</outline>
<outline>
<col1>4.3021 </col1>
<col2>3.8959 </col2>
<col3>15.3083 </col3>
<orient>6.7521 </orient>
<X>50.4666 </X>
<Y>37.7769 </Y>
</outline>
<outline>
<col1>2.3597 </col1>
<col2>1.3152 </col2>
<col3>3.0391 </col3>
<orient>21.9377 </orient>
<X>14.3319 </X>
<Y>57.0892 </Y>
</outline>
<outline>
<col1>4.2849 </col1>
<col2>2.5430 </col2>
<col3>10.5652 </col3>
<orient>35.1807 </orient>
<X>29.4915 </X>
<Y>72.4964 </Y>
</outline>
<outline>
<col1>0.9408 </col1>
<col2>0.8366 </col2>
<col3>0.7749 </col3>
<orient>175.8174 </orient>
<X>4.9897 </X>
<Y>36.7278 </Y>
</outline>
<outline>
<col1>1.3067 </col1>
<col2>0.7888 </col2>
<col3>0.9419 </col3>
<orient>42.1897 </orient>
<X>25.3866 </X>
<Y>4.3171 </Y>
</outline>
<outline>
<col1>1.0610 </col1>
<col2>0.6651 </col2>
<col3>0.4710 </col3>
<orient>38.0841 </orient>
<X>65.9238 </X>
<Y>27.5914 </Y>
</outline>
<outline>
<col1>2.9414 </col1>
<col2>2.0089 </col2>
<col3>5.0498 </col3>
<orient>55.0956 </orient>
<X>29.3513 </X>
<Y>51.3567 </Y>
</outline>
<outline>
<col1>2.9385 </col1>
<col2>0.2701 </col2>
<col3>0.4737 </col3>
<orient>14.6609 </orient>
<X>16.6018 </X>
<Y>69.9217 </Y>
</outline>
<outline>
<col1>1.0048 </col1>
<col2>0.7236 </col2>
<col3>0.6770 </col3>
<orient>33.7093 </orient>
<X>48.6298 </X>
<Y>51.8952 </Y>
</outline>
<outline>
<col1>3.2491 </col1>
<col2>2.0023 </col2>
<col3>4.0737 </col3>
<orient>59.1251 </orient>
<X>73.0323 </X>
<Y>32.3679 </Y>
</outline>
<outline>
<col1>4.2990 </col1>
<col2>2.5555 </col2>
<col3>10.8033 </col3>
<orient>149.2946 </orient>
<X>4.4120 </X>
<Y>61.8008 </Y>
</outline>
<outline>
<col1>2.7093 </col1>
<col2>1.2461 </col2>
<col3>2.1232 </col3>
<orient>152.4802 </orient>
<X>31.5476 </X>
<Y>20.4506 </Y>
</outline>
<outline>
<col1>1.2047 </col1>
<col2>0.8480 </col2>
<col3>0.8170 </col3>
<orient>151.7442 </orient>
<X>59.4832 </X>
<Y>20.1292 </Y>
</outline>
<outline>
<col1>1.9141 </col1>
<col2>1.4037 </col2>
<col3>2.6371 </col3>
<orient>133.2357 </orient>
<X>45.5184 </X>
<Y>3.6378 </Y>
</outline>
<outline>
<col1>2.2405 </col1>
<col2>1.8686 </col2>
<col3>3.7267 </col3>
<orient>167.5072 </orient>
<X>3.1747 </X>
<Y>46.0892 </Y>
</outline>
<outline>
<col1>1.2751 </col1>
<col2>0.8008 </col2>
<col3>0.9779 </col3>
<orient>49.0721 </orient>
<X>18.0132 </X>
<Y>11.4778 </Y>
</outline>
<outline>
<col1>1.0867 </col1>
<col2>0.9490 </col2>
<col3>0.8557 </col3>
<orient>19.8103 </orient>
<X>50.7695 </X>
<Y>4.3601 </Y>
</outline>
<outline>
<col1>2.6061 </col1>
<col2>1.9549 </col2>
<col3>5.0941 </col3>
<orient>121.1709 </orient>
<X>55.9027 </X>
<Y>62.5739 </Y>
</outline>
<outline>
<col1>0.9119 </col1>
<col2>0.6141 </col2>
<col3>0.5292 </col3>
<orient>156.1734 </orient>
<X>25.4652 </X>
<Y>14.2048 </Y>
</outline>
<outline>
<col1>2.9146 </col1>
<col2>1.6995 </col2>
<col3>4.5875 </col3>
<orient>31.8059 </orient>
<X>10.3273 </X>
<Y>64.8642 </Y>
</outline>
<outline>
<col1>1.7398 </col1>
<col2>0.9858 </col2>
<col3>1.5703 </col3>
<orient>160.9386 </orient>
<X>1.0593 </X>
<Y>5.8033 </Y>
</outline>
<outline>
<col1>2.9094 </col1>
<col2>1.4323 </col2>
<col3>4.1434 </col3>
<orient>25.7560 </orient>
<X>68.4936 </X>
<Y>33.1405 </Y>
</outline>
<outline>
<col1>2.5862 </col1>
<col2>1.8498 </col2>
<col3>4.3800 </col3>
<orient>166.3114 </orient>
<X>34.7426 </X>
<Y>11.5614 </Y>
</outline>
<outline>
<col1>1.7381 </col1>
<col2>0.9615 </col2>
<col3>1.4124 </col3>
<orient>84.2728 </orient>
<X>41.0081 </X>
<Y>74.1655 </Y>
</outline>
<outline>
<col1>4.0508 </col1>
<col2>2.5259 </col2>
<col3>8.5416 </col3>
<orient>47.9475 </orient>
<X>28.1774 </X>
<Y>73.5419 </Y>
</outline>
<outline>
<col1>0.7648 </col1>
<col2>0.3493 </col2>
<col3>0.1336 </col3>
<orient>166.6353 </orient>
<X>51.1215 </X>
<Y>38.8390 </Y>
</outline>
<outline>
<col1>1.7894 </col1>
<col2>1.2035 </col2>
<col3>2.0570 </col3>
<orient>61.9436 </orient>
<X>0.3509 </X>
<Y>2.5937 </Y>
</outline>
<outline>
<col1>2.5661 </col1>
<col2>1.4826 </col2>
<col3>2.4364 </col3>
<orient>136.3927 </orient>
<X>37.7287 </X>
<Y>53.5143 </Y>
</outline>
<outline>
<col1>0.2146 </col1>
<col2>0.1442 </col2>
<col3>0.0298 </col3>
<orient>130.9563 </orient>
<X>4.2093 </X>
<Y>35.6059 </Y>
</outline>
<outline>
<col1>2.2929 </col1>
<col2>1.9528 </col2>
<col3>4.0224 </col3>
<orient>171.6079 </orient>
<X>37.1675 </X>
<Y>0.9181 </Y>
</outline>
<outline>
<col1>1.4298 </col1>
<col2>1.0250 </col2>
<col3>1.4530 </col3>
<orient>4.9270 </orient>
<X>77.4116 </X>
<Y>32.6114 </Y>
</outline>
<outline>
<col1>1.0708 </col1>
<col2>0.8606 </col2>
<col3>0.8786 </col3>
<orient>148.5717 </orient>
<X>26.4533 </X>
<Y>70.8231 </Y>
</outline>
<outline>
<col1>2.1319 </col1>
<col2>1.1493 </col2>
<col3>2.0890 </col3>
<orient>173.7852 </orient>
<X>28.7689 </X>
<Y>44.8987 </Y>
</outline>
<outline>
<col1>3.7678 </col1>
<col2>2.6005 </col2>
<col3>9.7400 </col3>
<orient>38.1449 </orient>
<X>35.2847 </X>
<Y>30.4406 </Y>
</outline>
<outline>
<col1>1.1709 </col1>
<col2>1.1229 </col2>
<col3>1.1279 </col3>
<orient>169.3444 </orient>
<X>46.3561 </X>
<Y>76.9931 </Y>
</outline>
<outline>
<col1>1.1084 </col1>
<col2>0.1593 </col2>
<col3>0.1753 </col3>
<orient>136.1981 </orient>
<X>21.5723 </X>
<Y>65.6514 </Y>
</outline>
<outline>
<col1>1.0175 </col1>
<col2>0.7014 </col2>
<col3>0.7052 </col3>
<orient>19.3423 </orient>
<X>75.2361 </X>
<Y>8.5490 </Y>
</outline>
<outline>
<col1>0.4299 </col1>
<col2>0.3283 </col2>
<col3>0.1145 </col3>
<orient>101.7416 </orient>
<X>35.3595 </X>
<Y>46.7597 </Y>
</outline>
<outline>
<col1>1.7339 </col1>
<col2>0.9845 </col2>
<col3>1.5032 </col3>
<orient>63.0904 </orient>
<X>38.0821 </X>
<Y>32.6677 </Y>
</outline>
<outline>
<col1>2.1812 </col1>
<col2>1.6629 </col2>
<col3>2.9159 </col3>
<orient>82.8499 </orient>
<X>58.3007 </X>
<Y>36.2382 </Y>
</outline>
<outline>
<col1>0.9647 </col1>
<col2>0.4819 </col2>
<col3>0.3461 </col3>
<orient>29.1178 </orient>
<X>7.3627 </X>
<Y>59.0221 </Y>
</outline>
<outline>
<col1>6.1392 </col1>
<col2>4.1584 </col2>
<col3>21.8053 </col3>
<orient>57.2426 </orient>
<X>8.0075 </X>
<Y>14.0567 </Y>
</outline>
<outline>
<col1>0.6609 </col1>
<col2>0.3607 </col2>
<col3>0.2166 </col3>
<orient>2.7716 </orient>
<X>34.0600 </X>
<Y>17.9202 </Y>
</outline>
<outline>
<col1>1.7096 </col1>
<col2>1.1436 </col2>
<col3>1.9516 </col3>
<orient>70.0456 </orient>
<X>26.1270 </X>
<Y>5.5449 </Y>
</outline>
<outline>
<col1>0.6840 </col1>
<col2>0.3464 </col2>
<col3>0.1951 </col3>
<orient>60.0887 </orient>
<X>34.8740 </X>
<Y>25.3337 </Y>
</outline>
<outline>
<col1>2.4941 </col1>
<col2>2.4857 </col2>
<col3>5.7664 </col3>
<orient>31.6259 </orient>
<X>31.8864 </X>
<Y>36.7141 </Y>
</outline>
<outline>
<col1>0.3652 </col1>
<col2>0.2673 </col2>
<col3>0.0488 </col3>
<orient>66.5583 </orient>
<X>57.9545 </X>
<Y>24.0134 </Y>
</outline>
<outline>
<col1>5.1516 </col1>
<col2>2.3900 </col2>
<col3>11.9092 </col3>
<orient>17.3550 </orient>
<X>63.2780 </X>
<Y>3.5020 </Y>
</outline>
<outline>
<col1>0.5613 </col1>
<col2>0.3169 </col2>
<col3>0.0889 </col3>
<orient>63.5767 </orient>
<X>7.3354 </X>
<Y>24.3493 </Y>
</outline>
</size1>
<notes>
<li>Synthetic rock: blocks 1 : 1.5 : 2, n(L) = N_V/C exp(-L/C) with N_V = 0.0395062, C = 1.5, L &gt;= 0.075, random orientation</li>
<li>Truth: C = 1.500, ln n0 = -3.64, volume 30.0 %.</li>
<li>Calculated by this program with the settings above and seed 1 (C = -1/slope and ln n0 of the regression over the intervals it selects):</li>
<li>Standard correction: C = 2.039, ln n0 = -4.17, CSD volume 49.3 ± 11.7 %, with 2 warning(s)</li>
<li>Full kernel correction: C = 1.460, ln n0 = -3.27, CSD volume 30.4 ± 6.2 %</li>
<li>A method&apos;s difference from the truth is its bias on this rock and the chance of one section: the standard correction is known to overestimate the small crystals, and with them the volume.</li>
</notes>
</CSD_data>
